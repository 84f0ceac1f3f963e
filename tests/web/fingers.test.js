import assert from "node:assert/strict";
import { test } from "node:test";
import { enterGame, walk } from "./game.js";
import { newPhone } from "./phone.js";

/** Half of the least square that a fingertip needs, in CSS pixels, less a little for rounding. */
const REACH = 24 - 0.5;
const AROUND = [
  [-REACH, 0],
  [REACH, 0],
  [0, -REACH],
  [0, REACH],
];

test("on a phone 375 CSS pixels high, each control that a thumb plays answers over a fingertip", async (t) => {
  const phone = await newPhone(t, { width: 667, height: 375, scale: 2 });
  await enterGame(phone);
  await phone.shot("fingers-667x375");
  // The grenade and the medicine lie side by side, and so do the walk buttons.
  for (const name of ["WalkLeft", "WalkRight", "Fire", "QuickWeapon1", "QuickGrenade", "QuickItem1", "Backpack"]) {
    const middle = await phone.placeOf(name);
    for (const [dx, dy] of AROUND) {
      await phone.press("thumb", { x: middle.x + dx, y: middle.y + dy });
      await phone.play(0.05);
      const answered = await phone.run((name) => deadlift.pressed(name), name);
      await phone.cancelTouches();
      await phone.play(0.05);
      assert.ok(answered, `${name} does not answer ${dx}, ${dy} CSS pixels from its middle`);
    }
  }
  assert.deepEqual(phone.errors, []);
});

test("on a phone 300 CSS pixels high, with a notch below, a finger reaches every tab of the shop and its close", async (t) => {
  const phone = await newPhone(t, { width: 740, height: 300, scale: 2 });
  await enterGame(phone);
  await phone.devTools.send("Emulation.setSafeAreaInsetsOverride", { insets: { bottom: 20 } });
  await walk(phone, "WalkLeft", () => deadlift.touchPoint("OpenShop"));
  await phone.tap("OpenShop");
  for (const tab of ["CraftTab", "MedicineTab", "GrenadesTab", "ArmorTab", "AmmoTab", "WeaponsTab"]) {
    await phone.tap(tab);
    await phone.until((tab) => deadlift.shown(`${tab}/Open`), tab);
  }
  await phone.shot("shop-740x300");
  await phone.tap("Shop/Close");
  await phone.until(() => !deadlift.shown("Shop/Close"));
  assert.deepEqual(phone.errors, []);
});
