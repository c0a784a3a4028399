// Screens reached in the browser by a scenario in the address (?scenario=FILE, as the window's
// --scenario): on a phone's browser, 844×390 CSS pixels at 3×, the home screen, the inventory
// with the bank's loan offer, and the pause popup of a drive. Each is checked for what it must
// show and photographed into build/web/screenshots/ for a person to look at.
import assert from "node:assert/strict";
import { mkdirSync, writeFileSync } from "node:fs";
import { after, before, test } from "node:test";
import { launch, openGame, screenshotFolder } from "./browser.mjs";
import { colourCount, decodePng } from "./png.mjs";

let session;
before(async () => { session = await launch(); });
after(async () => { await session?.close(); });

const phone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
const state = (page) => page.evaluate(() => Module.ccall("tsim_web_scenario_state", "string", [], []));
const shown = (page, name) => page.evaluate((n) => Module.ccall("tsim_web_object_shown", "number", ["string"], [n]), name);

const screens = [
  { scenario: "home", shows: "Home_Can" },
  { scenario: "inventory_loan", shows: "Bank_Or_Video_Can" },
  { scenario: "pause", shows: "PausePopup" },
];

for (const screen of screens) {
  test(`the ${screen.scenario} screen is reached by its scenario in a phone's browser`, async () => {
    const context = await session.browser.newContext(phone);
    try {
      const { page, log } = await openGame(context, `${session.url}?scenario=/content/scenarios/screens/${screen.scenario}.scenario`);
      await page.waitForFunction(() => Module.ccall("tsim_web_scenario_state", "string", [], []) !== "running", null,
                                 { timeout: 120000 });
      assert.equal(await state(page), "done", log.join("\n"));
      // Long enough for the banner to be up, as a player would see the screen.
      await page.waitForTimeout(3000);
      assert.equal(await shown(page, screen.shows), 1, `${screen.shows} is on the screen`);
      const png = await page.screenshot();
      mkdirSync(screenshotFolder, { recursive: true });
      writeFileSync(`${screenshotFolder}/phone-844x390-dpr3-${screen.scenario}.png`, png);
      assert.ok(colourCount(decodePng(png)) > 100, "the screen is drawn");
    } finally {
      await context.close();
    }
  });
}

test("a scenario in the address that cannot be read is told on the page", async () => {
  const context = await session.browser.newContext();
  try {
    const page = await context.newPage();
    await page.goto(`${session.url}?scenario=/content/settings.json`);
    await page.waitForSelector("#problem:not([hidden])");
    assert.match(await page.textContent("#problem"), /scenario/);
  } finally {
    await context.close();
  }
});
