// Measures the web build against its budgets and prints the figures (never a test: timings
// on a shared machine are noisy). Build first with ./scripts/web --build-only.
//   node web/measure.mjs
// Download size per file (raw and brotli), the first frame's time from the page request (cold
// and offline reload), the time from the fuel's Pay to the level's first frame when a player
// opens level 0 by touch on a phone (844×390 at DPR 3; three times cold, three warm, with
// their medians), and the frame time of a drive there.
import { readdirSync, statSync } from "node:fs";
import { join } from "node:path";
import { launch, siteFolder } from "./tests/browser.mjs";

const kib = (n) => (n / 1024).toFixed(1).padStart(8) + " KiB";
let raw = 0, brotli = 0;
console.log("file                               raw       brotli");
const files = ["", "icons"].flatMap((dir) =>
  readdirSync(join(siteFolder, dir)).filter((f) => !f.endsWith(".br") && statSync(join(siteFolder, dir, f)).isFile())
    .map((f) => join(dir, f)));
// Source maps are fetched by the browser's tools only, never by a player.
const besides = files.filter((f) => f.endsWith(".map"));
for (const f of files.filter((f) => !besides.includes(f))) {
  const r = statSync(join(siteFolder, f)).size;
  const b = statSync(join(siteFolder, f + ".br"), { throwIfNoEntry: false })?.size ?? r;
  raw += r;
  brotli += b;
  console.log(f.padEnd(28), kib(r), kib(b));
}
console.log("all".padEnd(28), kib(raw), kib(brotli), brotli < 1024 * 1024 ? "(under the 1 MB budget)" : "(OVER the 1 MB budget)");
for (const f of besides) console.log(f.padEnd(28), kib(statSync(join(siteFolder, f)).size), "  (for the browser's tools, not downloaded)");

// A player's way into level 0 on the phone, each button tapped with a finger; the time from the
// last tap (the fuel's Pay) to the first frame drawn with the level up.
async function levelEntry(context) {
  const page = await context.newPage();
  await page.goto(session.url);
  await page.waitForFunction(() => window.tsimFirstFrameMs !== undefined, null, { timeout: 60000 });
  const cdp = await context.newCDPSession(page);
  const tap = async (name) => {
    const at = await page.waitForFunction((n) => {
      const point = Module.ccall("tsim_web_screen_point", "string", ["string"], [n]);
      if (!point) return null;
      const [x, y] = point.split(" ").map(Number);
      return { x: x * innerWidth / Module.canvas.width, y: y * innerHeight / Module.canvas.height };
    }, name, { timeout: 20000, polling: 100 }).then((h) => h.jsonValue(), () => {
      throw new Error(`no ${name} to tap on the way into level 0`);
    });
    const touch = [{ x: at.x, y: at.y, radiusX: 4, radiusY: 4, force: 1, id: 1 }];
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: touch });
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await page.waitForTimeout(300);  // the screen's animation in
  };
  const shown = (name) => page.evaluate((n) => Module.ccall("tsim_web_object_shown", "number", ["string"], [n]), name);
  for (const name of ["PlayBtn", "LevelBtn_0", "NextBtn"]) await tap(name);
  // A new day's calendar greets the player first.
  if (await shown("DailyRewardScreen")) await tap("DailyRewardScreen/Panel/CloseBtn");
  for (const name of ["washTile/BuyBtn", "InventoryScreen/BottomBar/PlayBtn"]) await tap(name);
  await page.evaluate(() => {
    // Watched frame by frame from the tap on: the first animation frame after the level's.
    window.tsimLevelShownMs = undefined;
    const watch = () => {
      if (Module.ccall("tsim_web_active_scene", "string", [], []) === "level0")
        requestAnimationFrame(() => { window.tsimLevelShownMs = performance.now(); });
      else requestAnimationFrame(watch);
    };
    requestAnimationFrame(watch);
  });
  const paid = await page.evaluate(() => performance.now());
  await tap("Fuel_Dialog_Can/Card/YesBtn");
  await page.waitForFunction(() => window.tsimLevelShownMs !== undefined, null, { timeout: 60000 });
  const levelShown = await page.evaluate(() => window.tsimLevelShownMs);
  await page.close();
  return levelShown - paid;
}

const session = await launch();
try {
  const context = await session.browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await context.newPage();
  const firstFrame = async () => {
    await page.waitForFunction(() => window.tsimFirstFrameMs !== undefined, null, { timeout: 60000 });
    return page.evaluate(() => window.tsimFirstFrameMs);
  };
  await page.goto(session.url);
  console.log(`first frame, cold:           ${(await firstFrame()).toFixed(0)} ms`);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
  await context.setOffline(true);
  await page.reload();
  console.log(`first frame, offline reload: ${(await firstFrame()).toFixed(0)} ms`);
  await context.close();

  const newPhone = () => session.browser.newContext({ viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
  // Cold: a browser that never saw the game. Warm: one that played it before (its service
  // worker's copy, the compiled WebAssembly in the browser's cache), its saved game forgotten
  // so that the way in is the same.
  const forgetSavedGame = async (context) => {
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send("Storage.clearDataForOrigin", { origin: new URL(session.url).origin, storageTypes: "indexeddb,local_storage" });
    await page.close();
  };
  const entries = { cold: [], warm: [] };
  for (let run = 0; run < 3; run++) {
    const fresh = await newPhone();
    entries.cold.push(await levelEntry(fresh));
    await fresh.close();
  }
  const phone = await newPhone();
  await levelEntry(phone);
  for (let run = 0; run < 3; run++) {
    await forgetSavedGame(phone);
    entries.warm.push(await levelEntry(phone));
  }
  for (const [kind, times] of Object.entries(entries)) {
    const median = [...times].sort((a, b) => a - b)[1];
    console.log(`level 0 from Pay to its first frame, ${kind}: median ${median.toFixed(0)} ms (${times.map((t) => t.toFixed(0)).join(", ")})`);
  }
  const drive = await phone.newPage();
  await drive.goto(session.url + "?level=0&autopilot=drive&hands=fingers");
  await drive.waitForFunction(() => window.tsimFirstFrameMs !== undefined, null, { timeout: 60000 });
  await drive.waitForTimeout(2000);
  const intervals = await drive.evaluate(() => new Promise((done) => {
    const times = [];
    const tick = (t) => {
      times.push(t);
      if (t - times[0] < 5000) requestAnimationFrame(tick);
      else done(times.slice(1).map((x, i) => x - times[i]));
    };
    requestAnimationFrame(tick);
  }));
  intervals.sort((a, b) => a - b);
  const at = (share) => intervals[Math.min(intervals.length - 1, Math.round(share * (intervals.length - 1)))];
  const size = await drive.evaluate(() => `${Module.canvas.width}x${Module.canvas.height}`);
  console.log(`frame time at ${size}: p50 ${at(0.5).toFixed(1)} ms, p95 ${at(0.95).toFixed(1)} ms over ${intervals.length} frames`);
  await phone.close();
} finally {
  await session.close();
}
