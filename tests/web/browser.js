// A file server for the built site, and a Chromium to open it in.

import { existsSync } from "node:fs";
import { readFile } from "node:fs/promises";
import { createServer } from "node:http";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

export const SITE = fileURLToPath(new URL("../../build/web", import.meta.url));

/** The site is served from a folder, as it may be anywhere. */
const FOLDER = "/games/deadlift/";

const CONTENT_TYPES = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".svg": "image/svg+xml" };

const CHROMIUM_FLAGS = [
  "--enable-unsafe-swiftshader",
  "--use-angle=swiftshader",
  "--autoplay-policy=document-user-activation-required",
  "--disable-quic",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
];

/**
 * Serves the site until `test` ends. The result's `served` holds what was sent, by name. A function put into its
 * `faults` under a name answers in the server's place, and is given the response and the file's content.
 */
export async function serveSite(test, headers = {}) {
  const site = { served: new Map(), faults: {} };
  const server = createServer(async (request, response) => {
    const { pathname } = new URL(request.url, "http://localhost");
    const name = pathname.slice(FOLDER.length) || "index.html";
    const content = pathname.startsWith(FOLDER) && (await readFile(path.join(SITE, name)).catch(() => null));
    if (!content) return response.writeHead(404).end();
    if (site.faults[name]) return site.faults[name](response, content);
    site.served.set(name, content);
    response.writeHead(200, { "Content-Type": CONTENT_TYPES[path.extname(name)] ?? "application/octet-stream", ...headers });
    response.end(content);
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  // Node 18, which Debian 12 has, returns nothing from an HTTP server's close.
  test.after(() => {
    server.close();
    server.closeAllConnections();
  });
  site.url = `http://127.0.0.1:${server.address().port}${FOLDER}`;
  return site;
}

/** Closes when `test` ends. */
export async function launchChromium(test) {
  const onPath = process.env.PATH.split(path.delimiter).map((folder) => path.join(folder, "chromium"));
  const executablePath = process.env.CHROMIUM ?? onPath.find(existsSync);
  if (!executablePath) throw new Error("chromium is not on the PATH: install it, or set CHROMIUM to a browser");
  const browser = await chromium.launch({ executablePath, args: CHROMIUM_FLAGS });
  test.after(() => browser.close());
  return browser;
}
