// The page's sound: the game's own mixer played through the page's Web Audio graph, opened by
// the player's first touch and not before (browsers hold sound back until then).
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { launch, openGame } from "./browser.mjs";

let session;
before(async () => { session = await launch(); });
after(async () => { await session?.close(); });

test("the sound starts at the first touch and not before, and plays the game's mix", async () => {
  const context = await session.browser.newContext({ viewport: { width: 844, height: 390 }, hasTouch: true, isMobile: true });
  try {
    const { page, log } = await openGame(context, session.url);
    const heard = () => page.evaluate(() => ({
      state: Module.audioContext ? Module.audioContext.state : "none",
      frames: Module.audioFramesRendered || 0,
      peak: Module.audioPeak || 0,
    }));
    // The home screen's music is due, and this browser would allow it: the game still waits.
    await page.waitForTimeout(1500);
    assert.deepEqual(await heard(), { state: "none", frames: 0, peak: 0 }, "no audio graph before a touch");

    await page.touchscreen.tap(830, 200);
    await page.waitForFunction(() => Module.audioContext && Module.audioContext.state === "running" &&
                                     Module.audioFramesRendered > Module.audioContext.sampleRate / 2,
                               null, { timeout: 15000 }).catch((e) => {
      throw new Error(`${e.message}\n${log.slice(-20).join("\n")}`);
    });
    const after = await heard();
    assert.ok(after.peak > 0.01, `the mixer's samples reach the speakers (peak ${after.peak})`);
    assert.ok(after.peak < 1, `and do not clip (peak ${after.peak})`);
  } finally {
    await context.close();
  }
});
