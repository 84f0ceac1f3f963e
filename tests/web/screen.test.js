import assert from "node:assert/strict";
import { test } from "node:test";
import { newPhone } from "./phone.js";

/** The colours that the game draws at some places, given as shares of the screen. */
function colorsAt(...places) {
  const canvas = document.getElementById("canvas");
  return new Promise((resolve) =>
    // The game asked for this frame first, so it has just drawn.
    requestAnimationFrame(() => {
      const copy = new OffscreenCanvas(canvas.width, canvas.height).getContext("2d");
      copy.drawImage(canvas, 0, 0);
      resolve(places.map(({ x, y }) => [...copy.getImageData(x * canvas.width, y * canvas.height, 1, 1).data]));
    }),
  );
}

async function assertPlayIsDrawnAndAnswers(phone) {
  const { x, y } = await phone.run(() => deadlift.touchPoint("Play"));
  const [[red, , blue]] = await phone.run(colorsAt, { x, y: y + 0.042 });
  assert.ok(red > 150 && blue < 90, `the amber button is not there: red ${red}, blue ${blue}`);
  await phone.press("Play");
  await phone.until(() => deadlift.pressed("Play"));
  await phone.cancelTouches();
  await phone.until(() => !deadlift.pressed("Play"));
}

test("the game fills any landscape screen sharply, and touches land where it draws", async (t) => {
  const phone = await newPhone(t, { scale: 2 });
  await phone.openMenu();
  const cases = [
    { screen: [915, 412], pixels: [1830, 824] },
    { screen: [800, 600], pixels: [1600, 1200] },
    { screen: [840, 360], pixels: [1680, 720] },
    { screen: [1920, 1080], pixels: [2560, 1440] },
    { screen: [600, 560], pixels: [1200, 900] },
  ];
  for (const { screen, pixels } of cases) {
    await phone.page.setViewportSize({ width: screen[0], height: screen[1] });
    await phone.until((width, height) => canvas.width === width && canvas.height === height, ...pixels);
    await assertPlayIsDrawnAndAnswers(phone);
    await phone.shot(`menu-${screen.join("x")}`);
  }
  await phone.play(1.5);
  assert.equal(await phone.run(() => deadlift.scene()), "MainMenu", "a cancelled touch is no tap");
  assert.deepEqual(phone.errors, []);
});

test("upright, the game waits to be turned; sideways, it keeps clear of the notch", async (t) => {
  const phone = await newPhone(t, { width: 412, height: 915 });
  await phone.visit();
  await phone.untilPageSays("Turn your phone");
  await phone.shot("upright");
  const before = await phone.run(() => deadlift.seconds());
  await phone.frames(5);
  assert.equal(await phone.run(() => deadlift.seconds()), before);

  await phone.page.setViewportSize({ width: 915, height: 412 });
  await phone.play(0.5);
  await assertPlayIsDrawnAndAnswers(phone);
  const link = await phone.placeOf("Link");
  await phone.devTools.send("Emulation.setSafeAreaInsetsOverride", { insets: { right: 50, bottom: 20 } });
  await phone.until((x) => deadlift.touchPoint("Link").x * innerWidth < x - 1, link.x);
  const moved = await phone.placeOf("Link");
  assert.deepEqual([Math.round(link.x - moved.x), Math.round(link.y - moved.y)], [50, 20]);
  assert.deepEqual(phone.errors, []);
});

test("fingers neither scroll nor zoom the page, and the link opens the credits", async (t) => {
  const phone = await newPhone(t);
  await phone.openMenu();
  await phone.press("left", { x: 400, y: 200 });
  await phone.press("right", { x: 500, y: 200 });
  for (let step = 1; step <= 5; step++) {
    await phone.slide("left", { x: 400 - 60 * step, y: 200 - 30 * step });
    await phone.slide("right", { x: 500 + 60 * step, y: 200 });
  }
  await phone.release("left");
  await phone.release("right");
  assert.deepEqual(await phone.run(() => [visualViewport.scale, scrollX, scrollY]), [1, 0, 0]);
  const opensMenu = () => document.body.dispatchEvent(new MouseEvent("contextmenu", { bubbles: true, cancelable: true }));
  assert.equal(await phone.run(opensMenu), false);

  const [credits] = await Promise.all([phone.page.waitForEvent("popup"), phone.tap("Link")]);
  await credits.waitForSelector("text=Box2D");
  assert.deepEqual(phone.errors, []);
});

test("the game waits out a lost WebGL context and draws again", async (t) => {
  const phone = await newPhone(t);
  await phone.openMenu();
  await phone.run(() => void (window.breaker = canvas.getContext("webgl").getExtension("WEBGL_lose_context")));
  for (let round = 0; round < 2; round++) {
    await phone.run(() => breaker.loseContext());
    await phone.untilPageSays(round === 0 ? "Start again" : "One moment");
    const before = await phone.run(() => deadlift.seconds());
    await phone.shot("lost-context");
    assert.equal(await phone.run(() => deadlift.seconds()), before);

    await phone.run(() => breaker.restoreContext());
    await phone.play(0.5);
    await assertPlayIsDrawnAndAnswers(phone);
  }
  await phone.shot("restored-context");
  assert.deepEqual(phone.errors, []);
});

test("the menu shows its version, and sound starts at the first touch and stops while hidden", async (t) => {
  const phone = await newPhone(t);
  await phone.page.addInitScript(() => {
    const connect = AudioNode.prototype.connect;
    AudioNode.prototype.connect = function (target) {
      if (target instanceof AudioDestinationNode) window.ear = connect.call(this, this.context.createAnalyser());
      return connect.call(this, target);
    };
  });
  const isHeard = () => {
    const samples = new Float32Array(ear.fftSize);
    ear.getFloatTimeDomainData(samples);
    return ear.context.state === "running" && samples.some((sample) => Math.abs(sample) > 0.01);
  };
  await phone.openMenu();
  assert.match(await phone.run(() => deadlift.text("Version")), /^Vers: \d+\.\d+\.\d+/);
  assert.equal(await phone.run(() => ear.context.state), "suspended");

  await phone.press("sky", { x: 100, y: 200 });
  await phone.release("sky");
  await phone.until(isHeard);
  await phone.setHidden(true);
  await phone.until(() => ear.context.state === "suspended");
  await phone.setHidden(false);
  // Longer than all the music that was queued before.
  await phone.until((end) => ear.context.currentTime > end, (await phone.run(() => ear.context.currentTime)) + 2);
  await phone.until(isHeard);
  assert.deepEqual(phone.errors, []);
});
