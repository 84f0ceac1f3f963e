// Opens the built page in a Chromium that emulates a phone.

import { existsSync } from "node:fs";
import { readFile } from "node:fs/promises";
import { createServer } from "node:http";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

export const SITE = fileURLToPath(new URL("../../build/web", import.meta.url));

const CONTENT_TYPES = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm" };

const CHROMIUM_FLAGS = [
  "--enable-unsafe-swiftshader",
  "--use-angle=swiftshader",
  "--disable-quic",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
];

/**
 * Serves the site and opens it; both close when `test` ends. `errors` gathers the page's console errors and uncaught
 * exceptions, `log` all that it prints. `prepare(page)` runs before the page loads.
 */
export async function openPhone(test, { width = 915, height = 412, scale = 2, query = "", prepare } = {}) {
  const server = await serve(SITE);
  test.after(() => server.close());
  const browser = await chromium.launch({ executablePath: findChromium(), args: CHROMIUM_FLAGS });
  test.after(() => browser.close());

  const page = await browser.newPage({ viewport: { width, height }, deviceScaleFactor: scale, isMobile: true, hasTouch: true });
  const log = [];
  const errors = [];
  page.on("pageerror", (error) => errors.push(String(error)));
  page.on("console", (message) => {
    log.push(message.text());
    if (message.type() === "error") errors.push(message.text());
  });
  await prepare?.(page);
  await page.goto(`http://127.0.0.1:${server.address().port}/${query}`);
  return { page, log, errors, fingers: new Fingers(await page.context().newCDPSession(page)) };
}

/** Real touch events, for any number of fingers at once. A finger is a number; positions are in CSS pixels. */
class Fingers {
  #devTools;
  #down = new Map();

  constructor(devTools) {
    this.#devTools = devTools;
  }

  async press(id, x, y) {
    this.#down.set(id, { id, x, y });
    await this.#send("touchStart", [...this.#down.values()]);
  }

  async move(id, x, y) {
    this.#down.set(id, { id, x, y });
    await this.#send("touchMove", [...this.#down.values()]);
  }

  async release(id) {
    await this.#send("touchEnd", [this.#down.get(id)]);
    this.#down.delete(id);
  }

  async cancelAll() {
    this.#down.clear();
    await this.#send("touchCancel", []);
  }

  #send(type, touchPoints) {
    return this.#devTools.send("Input.dispatchTouchEvent", { type, touchPoints });
  }
}

function serve(folder) {
  const server = createServer(async (request, response) => {
    const { pathname } = new URL(request.url, "http://localhost");
    const file = path.join(folder, pathname === "/" ? "index.html" : pathname);
    try {
      const content = await readFile(file);
      response.setHeader("Content-Type", CONTENT_TYPES[path.extname(file)] ?? "application/octet-stream");
      response.end(content);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

function findChromium() {
  const onPath = process.env.PATH.split(path.delimiter).map((folder) => path.join(folder, "chromium"));
  const found = process.env.CHROMIUM ?? onPath.find(existsSync);
  if (!found) throw new Error("chromium is not on the PATH: install it, or set CHROMIUM to a browser");
  return found;
}
