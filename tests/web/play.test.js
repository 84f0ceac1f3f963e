import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { test } from "node:test";
import { SITE } from "./browser.js";
import { automaticGun, enterGame, leaveMenu, startWith, untilStored, walk } from "./game.js";
import { newPhone } from "./phone.js";

const ZOMBIES = Object.keys(JSON.parse(await readFile(`${SITE}/assets/data/zombies.json`)));

/** What to press next in order to meet a zombie and hit it. */
function nextMove(kinds) {
  const REACH = 2.2;
  const hero = deadlift.hero();
  const inThisRoom = kinds.map((kind) => deadlift.position(kind)).filter((zombie) => zombie && Math.abs(zombie.y - hero.y) < 3);
  if (inThisRoom.some((zombie) => Math.abs(zombie.x - hero.x) < REACH)) return "Fire";
  return deadlift.touchPoint("Door/Use") ? "Door/Use" : null;
}

async function takeTheStick(phone) {
  await walk(phone, "WalkRight", () => deadlift.touchPoint("Interact"));
  await phone.tap("Interact");
  await phone.placeOf("Place0");
  await phone.shot("inventory");
  await phone.tap("Place0");
  await phone.until(() => deadlift.saved("NailStickBuyed"));
}

async function killAZombie(phone) {
  await walk(phone, "WalkRight", () => deadlift.touchPoint("LevelLift/Use"));
  await phone.tap("LevelLift/Use");
  await phone.play(1);
  for (let moves = 0; !Number(await phone.run(() => deadlift.saved("KillCount"))); moves++) {
    assert.ok(moves < 100, "no zombie dies");
    if (!(await phone.run(nextMove, ZOMBIES))) await walk(phone, "WalkRight", nextMove, ZOMBIES);
    await phone.tap((await phone.run(nextMove, ZOMBIES)) ?? "Fire");
    await phone.play(0.5);
  }
  await phone.shot("first-kill");
}

async function buyACrowbar(phone) {
  await walk(phone, "WalkLeft", () => deadlift.touchPoint("OpenShop"));
  await phone.tap("OpenShop");
  await phone.tap("Shop/Crowbar/Action");
  await phone.until(() => deadlift.text("Shop/Crowbar/Action") === "Equip");
  await phone.shot("shop");
  // The shop's window hides the heads-up display, which a fresh start shows.
  await phone.tap("Shop/Close");
  await phone.until(() => deadlift.text("Health") !== null);
}

const progress = () => ({
  keys: ["NailStickEquiped", "CrowbarBuyed", "KillCount", "Coins", "PlayerHealth"].map((key) => deadlift.saved(key)),
  health: deadlift.text("Health"),
});

test("a stick taken, a zombie killed and a crowbar bought outlast a reload and a closed tab", async (t) => {
  const phone = await newPhone(t, { lockStep: true });
  await startWith(phone, { Coins: 1000, Fraction: { float: 0.5 }, Word: "этаж" });
  await phone.openMenu();
  await phone.play(0.5);
  const textures = { menu: await phone.run(() => deadlift.textureMb()) };
  await leaveMenu(phone);
  assert.deepEqual(await phone.run(() => [deadlift.saved("Fraction"), deadlift.saved("Word")]), ["0.5", "этаж"]);
  await takeTheStick(phone);
  await killAZombie(phone);
  textures.floor = await phone.run(() => deadlift.textureMb());
  t.diagnostic(`textures: ${textures.menu.toFixed(1)} MB at the menu, ${textures.floor.toFixed(1)} MB on the floor`);
  assert.ok(textures.menu <= 40 && textures.floor <= 85, JSON.stringify(textures));

  const afterTheFight = await phone.run(progress);
  await enterGame(phone);
  assert.deepEqual(await phone.run(progress), afterTheFight);

  await buyACrowbar(phone);
  const afterShopping = await phone.run(progress);
  const coins = await phone.run(() => deadlift.saved("Coins"));
  assert.ok(coins < 1000);
  await untilStored(phone, "CrowbarBuyed", "Crowbar");
  await phone.page.close();

  const later = await phone.newTab();
  await enterGame(later);
  assert.deepEqual(await later.run(progress), afterShopping);
  assert.equal(await later.run(() => deadlift.text("QuickBar/Coins")), coins);
  await later.shot("progress-found");
  assert.deepEqual([...phone.errors, ...later.errors], []);
});

test("two thumbs work at once, and no button sticks", async (t) => {
  const phone = await newPhone(t, { lockStep: true });
  await startWith(phone, { ...automaticGun(20, 200), BandageBuyed: 1, BandageEquiped: 1, PlayerHealth: 40 });
  await enterGame(phone);
  const state = () => phone.run(() => ({ x: Math.round(deadlift.hero().x * 10), ammo: deadlift.text("AmmoCount") }));
  const untilFired = async () => phone.until((ammo) => deadlift.text("AmmoCount") !== ammo, (await state()).ammo);
  const assertAtRest = async () => {
    await phone.play(0.6);
    const before = await state();
    await phone.play(0.4);
    assert.deepEqual(await state(), before);
  };
  const walkAndFire = async (button) => {
    await phone.press(button);
    await phone.press("Fire");
    await untilFired();
    await phone.until((button) => deadlift.pressed(button) && deadlift.pressed("Fire"), button);
  };

  await t.test("one walks while the other fires, reloads and takes a bandage", async () => {
    const start = await state();
    await walkAndFire("WalkLeft");
    await phone.shot("two-thumbs");
    await phone.release("Fire");
    await phone.play(0.5);
    await phone.tap("Reload");
    await phone.until(() => !deadlift.text("AmmoCount").endsWith("/200"));
    await phone.tap("QuickItem1");
    await phone.until(() => deadlift.shown("BuffIcon") && deadlift.pressed("WalkLeft"));
    await phone.release("WalkLeft");
    assert.ok((await state()).x < start.x - 20);
    await assertAtRest();
  });

  await t.test("touches are cancelled", async () => {
    await walkAndFire("WalkRight");
    await phone.cancelTouches();
    await assertAtRest();
  });

  await t.test("fingers slide off and lift elsewhere", async () => {
    await walkAndFire("WalkRight");
    await phone.slide("Fire", { x: 600, y: 150 });
    await phone.slide("WalkRight", { x: 300, y: 150 });
    await phone.release("WalkRight");
    await assertAtRest();
    await phone.release("Fire");
  });

  await t.test("the page is hidden under them", async () => {
    await walkAndFire("WalkRight");
    await phone.setHidden(true);
    const paused = await phone.run(() => deadlift.seconds());
    await phone.frames(5);
    assert.equal(await phone.run(() => deadlift.seconds()), paused);
    await untilStored(phone, "StingerSMGBulletCount", parseInt((await state()).ammo));
    await phone.setHidden(false);
    await assertAtRest();
  });
  assert.deepEqual(phone.errors, []);
});

test("where storage is refused, the game says so and plays on", async (t) => {
  const phone = await newPhone(t, { lockStep: true });
  await phone.page.addInitScript(() => {
    IDBFactory.prototype.open = () => {
      throw new DOMException("denied", "SecurityError");
    };
  });
  await phone.openMenu();
  await phone.until(() => deadlift.text("SaveNotice/Message")?.includes("cannot be saved"));
  await phone.shot("storage-refused");
  await leaveMenu(phone);
  await takeTheStick(phone);
  assert.deepEqual(phone.errors, []);
});

test("a watched advertisement pays at the stand, and its analytics go to the console", async (t) => {
  const phone = await newPhone(t, { lockStep: true });
  const printed = [];
  phone.page.on("console", (message) => printed.push(message.text()));
  await startWith(phone, { Stage: 7, Coins: 1 });
  await enterGame(phone);
  const side = await phone.run(() => (deadlift.position("CoinStand").x < deadlift.hero().x ? "WalkLeft" : "WalkRight"));
  await walk(phone, side, () => deadlift.touchPoint("CoinOffer"));
  await phone.play(1);
  await phone.tap("CoinOffer");
  await phone.until(() => deadlift.shown("AdCard"));
  await phone.shot("advertisement");
  await phone.until(() => !deadlift.shown("AdCard"));
  await phone.until(() => Number(deadlift.saved("Coins")) > 7);
  const impressions = printed.filter((line) => line.startsWith('analytics.jsonl: {"event":"ad_impression"'));
  assert.equal(impressions.length, 1, printed.join("\n"));
  assert.deepEqual(phone.errors, []);
});
