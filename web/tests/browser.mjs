// What every browser test needs: the built site served on localhost, and Debian's Chromium
// (or the one named by $CHROMIUM) driven by playwright-core, with software WebGL 2.
import { execFileSync } from "node:child_process";
import { existsSync } from "node:fs";
import { dirname, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { startServer } from "../serve.mjs";

const here = dirname(fileURLToPath(import.meta.url));
export const siteFolder = resolve(process.env.TSIM_WEB_SITE || resolve(here, "../../build/web/site"));
// Where the tests leave their screenshots for a person to look at.
export const screenshotFolder = resolve(here, "../../build/web/screenshots");

export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {}
  }
  throw new Error("no Chromium on PATH (scripts/install-deps installs Debian's; or set CHROMIUM)");
}

export async function launch() {
  if (!existsSync(resolve(siteFolder, "index.html")))
    throw new Error(`no web build in ${siteFolder}: run ./scripts/web --build-only first`);
  const server = await startServer(siteFolder, 0);
  const browser = await chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    // Software WebGL 2; no calls to the outside (this machine has no network but localhost).
    args: ["--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--ignore-gpu-blocklist",
           "--disable-background-networking", "--disable-component-update", "--disable-sync",
           "--no-first-run", "--disable-quic", "--autoplay-policy=no-user-gesture-required"],
  });
  const url = `http://127.0.0.1:${server.address().port}/`;
  return {
    browser, url,
    async close() {
      await browser.close();
      await new Promise((done) => server.close(done));
    },
  };
}

// Opens the game and waits for its first frame; returns the page and the browser's console.
export async function openGame(context, url, { timeout = 60000 } = {}) {
  const page = await context.newPage();
  const log = [];
  page.on("console", (m) => log.push(m.text()));
  page.on("pageerror", (e) => log.push("page error: " + e.message));
  await page.goto(url);
  await page.waitForFunction(() => document.body.dataset.state !== "loading", null, { timeout });
  const state = await page.evaluate(() => document.body.dataset.state);
  if (state !== "running") throw new Error(`the game did not start (${state}):\n${log.join("\n")}`);
  return { page, log };
}
