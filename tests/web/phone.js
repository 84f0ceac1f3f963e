// The built page in a Chromium that emulates a phone, played with real touch events.
// Names of things in the game are those of the play scripts (docs/playtest.md).

import assert from "node:assert/strict";
import path from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { SITE, launchChromium, serveSite } from "./browser.js";

/** Only a failing test waits this long. */
const PATIENCE_MS = Number(process.env.PATIENCE_SECONDS ?? 120) * 1000;
const POLL_MS = 20;

/**
 * A phone with one blank tab. Chromium draws on the CPU here, so the usual `scale` is a small one. In `lockStep` the
 * game stands still from the frame in which what the test waits for comes true until its next wait, so that a test
 * that is slow to answer neither overshoots nor is eaten.
 */
export async function newPhone(test, { width = 915, height = 412, scale = 1, lockStep = false, headers } = {}) {
  const site = await serveSite(test, headers);
  const browser = await launchChromium(test);
  const context = await browser.newContext({
    viewport: { width, height },
    deviceScaleFactor: scale,
    isMobile: true,
    hasTouch: true,
  });
  context.setDefaultTimeout(PATIENCE_MS);
  if (lockStep) await context.addInitScript(holdFramesBack);
  return Tab.open(context, site);
}

function holdFramesBack() {
  const request = requestAnimationFrame;
  window.requestAnimationFrame = (callback) =>
    request(function attempt(time) {
      const answer = window.deadlift && window.awaited?.();
      if (answer && !(answer instanceof Promise)) request(attempt);
      else callback(time);
    });
}

class Tab {
  /** Console errors and uncaught exceptions. */
  errors = [];
  #fingers = new Map();

  static async open(context, site) {
    const page = await context.newPage();
    const tab = Object.assign(new Tab(), { page, site, devTools: await context.newCDPSession(page) });
    page.on("pageerror", (error) => tab.errors.push(String(error)));
    page.on("console", (message) => message.type() === "error" && tab.errors.push(message.text()));
    return tab;
  }

  newTab() {
    return Tab.open(this.page.context(), this.site);
  }

  /** Starts to load the page. */
  async visit(query = "?inspect") {
    await this.page.goto(this.site.url + query, { waitUntil: "commit" });
  }

  async openMenu(query) {
    await this.visit(query);
    await this.until(() => window.deadlift?.touchPoint("Play"));
  }

  /** Runs a function in the page. Playwright's own way would count as a touch, and let the page make sound. */
  async run(action, ...values) {
    const expression = `(${action})(...${JSON.stringify(values)})`;
    const answer = await this.devTools.send("Runtime.evaluate", { expression, returnByValue: true, awaitPromise: true });
    if (answer.exceptionDetails) throw new Error(`${action}: ${answer.result.description}`);
    return answer.result.value;
  }

  /** Waits until a function in the page gives something true, and returns that. */
  async until(condition, ...values) {
    const ask = `(...values) => (window.awaited = () => (${condition})(...values))()`;
    for (const deadline = Date.now() + PATIENCE_MS; Date.now() < deadline; await sleep(POLL_MS)) {
      const value = await this.run(ask, ...values);
      if (value) return value;
    }
    await this.shot("failure");
    const seen = await this.run(() => window.deadlift?.dump() ?? document.body.innerText);
    assert.fail(`Waited in vain for ${condition} ${JSON.stringify(values)}\n${this.errors.join("\n")}\n${seen}`);
  }

  /** Waits until the page itself, and not the game, shows this text. */
  untilPageSays(text) {
    return this.until((text) => document.body?.innerText.includes(text), text);
  }

  /** Lets the game's own clock run on by this much. */
  async play(seconds) {
    await this.until((end) => deadlift.seconds() > end, (await this.run(() => deadlift.seconds())) + seconds);
  }

  /** Lets the browser show some frames, whether or not the game runs. */
  frames(count = 3) {
    return this.run(async (count) => {
      window.awaited = null;
      while (count-- > 0) await new Promise(requestAnimationFrame);
    }, count);
  }

  /** Headless Chromium never hides a page, so this says to the page what a browser would. */
  setHidden(hidden) {
    return this.run((hidden) => {
      Object.defineProperty(document, "hidden", { value: hidden, configurable: true });
      Object.defineProperty(document, "visibilityState", { value: hidden ? "hidden" : "visible", configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
  }

  /** Into build/web/screenshots. */
  shot(name) {
    return this.page.screenshot({ path: path.join(SITE, "screenshots", `${name}.png`) });
  }

  /** Where a finger reaches the thing, in CSS pixels, once it does. */
  placeOf(name) {
    return this.until((name) => {
      const point = deadlift.touchPoint(name);
      const box = document.getElementById("canvas").getBoundingClientRect();
      return point && { x: box.left + point.x * box.width, y: box.top + point.y * box.height };
    }, name);
  }

  /** Each name has a finger of its own. */
  async press(name, place) {
    const taken = [...this.#fingers.values()].map((finger) => finger.id);
    this.#fingers.set(name, { id: Math.max(0, ...taken) + 1, ...(place ?? (await this.placeOf(name))) });
    await this.#touch("touchStart", [...this.#fingers.values()]);
  }

  async slide(name, place) {
    Object.assign(this.#fingers.get(name), place);
    await this.#touch("touchMove", [...this.#fingers.values()]);
  }

  async release(name) {
    await this.#touch("touchEnd", [this.#fingers.get(name)]);
    this.#fingers.delete(name);
  }

  async cancelTouches() {
    this.#fingers.clear();
    await this.#touch("touchCancel", []);
  }

  async tap(name) {
    await this.press(name);
    await this.release(name);
    await this.play(0);
  }

  #touch(type, touchPoints) {
    return this.devTools.send("Input.dispatchTouchEvent", { type, touchPoints });
  }
}
