import assert from "node:assert/strict";
import { test } from "node:test";
import { gzipSync } from "node:zlib";
import { newPhone } from "./phone.js";

test("the bar follows the download, which is at most 15 MB and all from the site itself", async (t) => {
  const phone = await newPhone(t, { scale: 2 });
  const requests = [];
  phone.page.on("request", (request) => requests.push(request.url()));
  let sendTheRest;
  const allowed = new Promise((resolve) => (sendTheRest = resolve));
  phone.site.faults["deadlift.data"] = async (response, content) => {
    phone.site.served.set("deadlift.data", content);
    response.write(content.subarray(0, content.length >> 1));
    await allowed;
    response.end(content.subarray(content.length >> 1));
  };

  await phone.visit("");
  const percent = await phone.until(() => {
    const now = Number(document.getElementById("bar")?.getAttribute("aria-valuenow"));
    return now >= 50 && now;
  });
  assert.ok(percent < 90, `${percent}% with half of the assets still to come`);
  await phone.shot("loading");
  sendTheRest();
  await phone.until(() => getComputedStyle(document.getElementById("curtain")).visibility === "hidden");
  await phone.shot("menu");

  const gzipped = [...phone.site.served.values()].reduce((sum, content) => sum + gzipSync(content).length, 0);
  t.diagnostic(`${(gzipped / 1e6).toFixed(1)} MB gzipped`);
  assert.ok(gzipped <= 15e6);
  assert.deepEqual(requests.filter((url) => !url.startsWith(phone.site.url)), []);
  assert.equal(await phone.run(() => typeof deadlift), "undefined");
  assert.deepEqual((await phone.devTools.send("Page.getAppManifest")).errors, []);
  assert.deepEqual(phone.errors, []);
});

test("a failed download is explained, and can be tried again", async (t) => {
  const phone = await newPhone(t);
  const refuse = (response) => response.writeHead(503).end();
  const cases = [
    ["save.js", refuse, "could not be downloaded"],
    ["deadlift.js", refuse, "could not be downloaded"],
    ["deadlift.data", (response, content) => response.end(Buffer.alloc(content.length)), "has stopped"],
    ["deadlift.wasm", (response, content) => response.end(Buffer.alloc(content.length)), "has stopped"],
    ["deadlift.wasm", (response) => response.end("<p>Sign in to this network"), "could not be downloaded"],
    ["deadlift.data", (response) => response.write("part", () => response.destroy()), "could not be downloaded"],
  ];
  for (const [name, fault, message] of cases) {
    phone.site.faults = { [name]: fault };
    await phone.visit();
    await phone.untilPageSays(message);
  }
  await phone.shot("failed-download");

  phone.site.faults = {};
  await Promise.all([phone.page.waitForEvent("load"), phone.page.tap("text=Try again")]);
  await phone.until(() => window.deadlift?.shown("Play"));
});

test("a browser without WebGL is told so before it downloads the game", async (t) => {
  const phone = await newPhone(t);
  await phone.page.addInitScript(() => (HTMLCanvasElement.prototype.getContext = () => null));
  await phone.visit();
  await phone.untilPageSays("It needs WebGL");
  assert.ok(!phone.site.served.has("deadlift.data"));
});
