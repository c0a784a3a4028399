// A player's session on a phone, by touch alone: level 0 driven to the end with fingers (the
// bot decides, and each of its taps is a touch event on the canvas), the coins it earned still
// in the wallet after a reload, and the game starting again with the network gone.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { launch, openGame } from "./browser.mjs";

const phone = { viewport: { width: 844, height: 390 }, hasTouch: true, isMobile: true };
const shown = (page, text) => page.evaluate((t) => Module.ccall("tsim_web_text_shown", "number", ["string"], [t]), text);
const saved = (page, key) => page.evaluate((k) => Module.ccall("tsim_web_saved_int", "number", ["string"], [k]), key);
// The wallet as the browser keeps it, read from IndexedDB rather than from the game.
const storedWallet = (page) => page.evaluate(() => new Promise((done, fail) => {
  const open = indexedDB.open("train-sim-saved-data");
  open.onerror = () => fail(open.error);
  open.onsuccess = () => {
    const read = open.result.transaction(["prefs"]).objectStore("prefs").get("TOTAL_XP");
    read.onsuccess = () => { open.result.close(); done(read.result ? read.result.value : null); };
  };
}));

let session, context;
before(async () => {
  session = await launch();
  context = await session.browser.newContext(phone);
});
after(async () => {
  await context?.close();
  await session?.close();
});

test("level 0 is driven to the end by touches, and the wallet survives a reload and going offline", async (t) => {
  const { page, log } = await openGame(context, session.url + "?level=0&autopilot=drive&hands=fingers");
  const before = await saved(page, "TOTAL_XP");

  await t.test("the drive ends with the train at its last station", async () => {
    // The result popup, titled as a success, settles the drive (the wallet is paid then).
    await page.waitForFunction(
      () => Module.ccall("tsim_web_object_shown", "number", ["string"], ["CompletionPopup"]) === 1 &&
            Module.ccall("tsim_web_text_shown", "number", ["string"], ["Train Reached Successfully"]) === 1,
      null, { timeout: 240000, polling: 500 }).catch((e) => {
      throw new Error(`${e.message}\n${log.slice(-20).join("\n")}`);
    });
    assert.equal(await shown(page, "Train Reached Successfully"), 1);
    assert.equal(await shown(page, "Train Crash"), 0);
  });

  let wallet;
  await t.test("the coins earned are saved in the browser", async () => {
    wallet = await saved(page, "TOTAL_XP");
    assert.ok(wallet > before, `the wallet grew from ${before} to ${wallet}`);
    await page.waitForFunction(async (w) => {
      const stored = await new Promise((done) => {
        const open = indexedDB.open("train-sim-saved-data");
        open.onsuccess = () => {
          const read = open.result.transaction(["prefs"]).objectStore("prefs").get("TOTAL_XP");
          read.onsuccess = () => { open.result.close(); done(read.result && read.result.value); };
        };
      });
      return stored === w;
    }, wallet, { timeout: 10000 });
  });

  await t.test("a reload keeps the wallet", async () => {
    await page.goto(session.url);
    await page.waitForFunction(() => document.body.dataset.state === "running");
    assert.equal(await saved(page, "TOTAL_XP"), wallet);
    assert.equal(await storedWallet(page), wallet);
  });

  await t.test("an offline reload starts the game from the service worker's copy", async () => {
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
    await context.setOffline(true);
    try {
      await page.reload();
      await page.waitForFunction(() => document.body.dataset.state !== "loading", null, { timeout: 30000 });
      assert.equal(await page.evaluate(() => document.body.dataset.state), "running");
      assert.equal(await saved(page, "TOTAL_XP"), wallet);
    } finally {
      await context.setOffline(false);
    }
  });
});
