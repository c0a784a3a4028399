// The WebAssembly's source map, as the browser's tools find it: named by the module, beside it
// on the server, and never downloaded by a player's page or kept in the offline copy.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { launch } from "./browser.mjs";

let session;
before(async () => { session = await launch(); });
after(async () => { await session?.close(); });

test("the browser's tools find the game's source map, and the player's page never fetches it", async () => {
  const context = await session.browser.newContext({ viewport: { width: 800, height: 450 } });
  try {
    const fetched = [];
    context.on("request", (r) => fetched.push(new URL(r.url()).pathname));
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    const wasm = new Promise((found) => cdp.on("Debugger.scriptParsed", (e) => {
      if (e.scriptLanguage === "WebAssembly") found(e);
    }));
    await cdp.send("Debugger.enable");
    await page.goto(session.url);
    await page.waitForFunction(() => document.body.dataset.state === "running", null, { timeout: 60000 });
    const script = await wasm;
    assert.ok(script.sourceMapURL, "the WebAssembly names a source map");

    const mapUrl = new URL(script.sourceMapURL, script.url).href;
    const map = await (await fetch(mapUrl)).json();
    assert.equal(map.version, 3);
    assert.ok(map.sources.some((s) => /\/src\/driving\/[A-Za-z]+\.cpp$/.test(s)), "the map names the game's own files");
    assert.ok(map.mappings.length > 100000, `the map places the code, ${map.mappings.length} characters of places`);

    assert.deepEqual(fetched.filter((p) => p.endsWith(".map")), [], "the page fetched no map");
    const offline = await (await fetch(new URL("sw.js", session.url))).text();
    const kept = JSON.parse(/const FILES = (\[.*?\]);/.exec(offline)[1]);
    assert.ok(kept.includes("train-game.wasm") && !kept.some((f) => f.endsWith(".map")), `the offline copy leaves the map out: ${kept}`);
  } finally {
    await context.close();
  }
});
