import assert from "node:assert/strict";
import { test } from "node:test";
import { openPhone } from "./phone.js";

test("the page starts, draws frames and asks nothing of another host", async (t) => {
  const hosts = new Set();
  const { page, errors } = await openPhone(t, {
    async prepare(page) {
      page.on("request", (request) => hosts.add(new URL(request.url()).hostname));
      await page.addInitScript(() => {
        const draw = WebGLRenderingContext.prototype.drawArrays;
        window.drawCalls = 0;
        WebGLRenderingContext.prototype.drawArrays = function (...parameters) {
          window.drawCalls++;
          draw.apply(this, parameters);
        };
      });
    },
  });
  await page.waitForFunction(() => window.drawCalls > 30);
  assert.deepEqual(errors, []);
  assert.deepEqual([...hosts], ["127.0.0.1"]);
});
