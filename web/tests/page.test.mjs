// The page in a browser: it loads and draws the game on a desktop, a tablet and a phone
// screen, and it says so plainly when the browser lacks what the game needs.
import assert from "node:assert/strict";
import { mkdirSync, writeFileSync } from "node:fs";
import { after, before, describe, test } from "node:test";
import { launch, openGame, screenshotFolder } from "./browser.mjs";
import { colourCount, decodePng } from "./png.mjs";

let session;
before(async () => { session = await launch(); });
after(async () => { await session?.close(); });

describe("the page loads and draws the game", () => {
  const screens = [
    { name: "desktop-1280x720", viewport: { width: 1280, height: 720 } },
    { name: "tablet-1024x768", viewport: { width: 1024, height: 768 }, hasTouch: true },
    { name: "phone-844x390-dpr3", viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true },
  ];
  for (const screen of screens) {
    test(`on a ${screen.name} screen`, async () => {
      const { name, ...options } = screen;
      const context = await session.browser.newContext(options);
      try {
        const { page } = await openGame(context, session.url + "?level=0");
        // A second's frames, so the level and its HUD are drawn.
        await page.waitForTimeout(1000);
        const size = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
        // A browser drawing WebGL on the processor (as this machine's does) is spared the
        // screen's density; one with a GPU gets every device pixel.
        const software = await page.evaluate(() => {
          const gl = document.createElement("canvas").getContext("webgl2");
          const info = gl.getExtension("WEBGL_debug_renderer_info");
          return /SwiftShader|llvmpipe|softpipe|Software|Basic Render/i.test(gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER));
        });
        const density = software ? 1 : options.deviceScaleFactor || 1;
        assert.deepEqual(size, [options.viewport.width * density, options.viewport.height * density],
                         `the canvas has the page's size in ${software ? "CSS" : "device"} pixels`);
        const png = await page.screenshot();
        mkdirSync(screenshotFolder, { recursive: true });
        writeFileSync(`${screenshotFolder}/${name}.png`, png);
        const colours = colourCount(decodePng(png));
        assert.ok(colours > 500, `a drawn scene has many colours, this one ${colours}`);
      } finally {
        await context.close();
      }
    });
  }
});

test("a phone held upright is asked to turn and the game waits", async () => {
  const context = await session.browser.newContext({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true });
  try {
    const page = await context.newPage();
    await page.goto(session.url);
    await page.waitForFunction(() => typeof Module !== "undefined" && Module.calledRun);
    await page.waitForTimeout(500);
    assert.ok(await page.isVisible("#turn"), "the turn-your-phone notice shows");
    assert.equal(await page.evaluate(() => window.tsimFirstFrameMs), undefined, "no frame runs while upright");
    await page.setViewportSize({ width: 844, height: 390 });
    await page.waitForFunction(() => document.body.dataset.state === "running");
    assert.ok(!(await page.isVisible("#turn")));
  } finally {
    await context.close();
  }
});

test("a hidden page pauses the game and showing it again resumes", async () => {
  const context = await session.browser.newContext();
  try {
    const { page } = await openGame(context, session.url + "?level=0");
    const frames = () => page.evaluate(() => Module.ccall("tsim_web_frames_run", "number", [], []));
    const setHidden = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, "hidden", { value: h, configurable: true });
      Object.defineProperty(document, "visibilityState", { value: h ? "hidden" : "visible", configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
    await setHidden(true);
    await page.waitForTimeout(100);
    const atHide = await frames();
    await page.waitForTimeout(700);
    assert.equal(await frames(), atHide, "no frames run while hidden");
    await setHidden(false);
    await page.waitForFunction((n) => Module.ccall("tsim_web_frames_run", "number", [], []) > n + 5, atHide);
  } finally {
    await context.close();
  }
});

test("a browser without WebGL 2 is told so instead of a blank page", async () => {
  const context = await session.browser.newContext();
  try {
    const page = await context.newPage();
    await page.addInitScript(() => {
      const real = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        return kind === "webgl2" ? null : real.call(this, kind, ...rest);
      };
    });
    await page.goto(session.url);
    await page.waitForSelector("#problem:not([hidden])");
    assert.match(await page.textContent("#problem"), /needs WebGL 2/);
  } finally {
    await context.close();
  }
});

test("an address with a parameter the game does not know says so", async () => {
  const context = await session.browser.newContext();
  try {
    const page = await context.newPage();
    await page.goto(session.url + "?level=99");
    await page.waitForSelector("#problem:not([hidden])");
    assert.match(await page.textContent("#problem"), /parameters/);
  } finally {
    await context.close();
  }
});

test("a browser that refuses storage plays on, with a notice that progress will not be kept", async () => {
  const context = await session.browser.newContext();
  try {
    await context.addInitScript(() => {
      Object.defineProperty(window, "indexedDB", { get() { throw new DOMException("blocked", "SecurityError"); } });
    });
    const { page } = await openGame(context, session.url);
    await page.waitForSelector("#notice:not([hidden])");
    assert.match(await page.textContent("#notice"), /progress/);
  } finally {
    await context.close();
  }
});

test("an unreadable saved record is set aside, kept, and the game starts fresh with a notice", async () => {
  const context = await session.browser.newContext();
  try {
    const { page } = await openGame(context, session.url);
    await page.evaluate(() => new Promise((done, fail) => {
      const open = indexedDB.open("train-sim-saved-data");
      open.onsuccess = () => {
        const tx = open.result.transaction(["prefs"], "readwrite");
        tx.objectStore("prefs").put({ key: "TOTAL_XP", type: "int", value: "a great many" });
        tx.oncomplete = () => { open.result.close(); done(); };
        tx.onerror = () => fail(tx.error);
      };
    }));
    await page.reload();
    await page.waitForFunction(() => document.body.dataset.state === "running");
    await page.waitForSelector("#notice:not([hidden])");
    assert.match(await page.textContent("#notice"), /could not be read/);
    const kept = await page.evaluate(() => new Promise((done) => {
      const open = indexedDB.open("train-sim-saved-data");
      open.onsuccess = () => {
        const read = open.result.transaction(["setAside"]).objectStore("setAside").getAll();
        read.onsuccess = () => done(read.result.map((r) => r.record));
      };
    }));
    assert.ok(kept.some((r) => r.key === "TOTAL_XP" && r.value === "a great many"), "the bad record is kept aside");
  } finally {
    await context.close();
  }
});

test("fingers hold and drag: the horn held by one finger while another pushes the throttle up", async () => {
  const context = await session.browser.newContext({ viewport: { width: 844, height: 390 }, hasTouch: true, isMobile: true });
  try {
    const { page } = await openGame(context, session.url + "?level=0");
    const cdp = await context.newCDPSession(page);
    // Canvas pixels of a control, in CSS pixels of the page (the canvas fills it).
    const pointOf = (name) => page.evaluate((n) => {
      const [x, y] = Module.ccall("tsim_web_screen_point", "string", ["string"], [n]).split(" ").map(Number);
      return { x: x * innerWidth / Module.canvas.width, y: y * innerHeight / Module.canvas.height };
    }, name);
    const throttle = () => page.evaluate(() => Module.ccall("tsim_web_slider_value", "number", ["string"], ["SpeedSlider"]));
    const touch = (type, points) => cdp.send("Input.dispatchTouchEvent", {
      type, touchPoints: points.map(([id, p]) => ({ id, x: p.x, y: p.y, radiusX: 4, radiusY: 4, force: 1 })),
    });
    const horn = await pointOf("HornBtn");
    const handle = await pointOf("Handle");
    assert.equal(await throttle(), 0);

    await touch("touchStart", [[1, horn]]);
    await touch("touchStart", [[1, horn], [2, handle]]);
    for (let step = 1; step <= 10; step++) {
      await touch("touchMove", [[1, horn], [2, { x: handle.x, y: handle.y - step * 12 }]]);
      await page.waitForTimeout(30);
    }
    await page.waitForTimeout(200);
    const pushed = await throttle();
    assert.ok(pushed > 0, `the dragged throttle moved up, to ${pushed}`);
    await touch("touchEnd", [[1, horn]]);
    await touch("touchEnd", []);
    await page.waitForTimeout(200);
    assert.equal(await throttle(), pushed, "letting go leaves the throttle where the finger left it");
  } finally {
    await context.close();
  }
});
