// Audits the built page as a phone would load it: Lighthouse's mobile profile (its simulated
// mid-range phone: 4× slower CPU, a slow 4G link) in Debian's Chromium, against the site that
// ./scripts/web --build-only made (it builds nothing). Prints each category's score and the
// start-up metrics of every run and their median; the audits that fell short are named. A figure
// to read, never a test.
//   node web/audit.mjs [--runs N] [--portrait]
// The phone is held landscape, as the game is played (--portrait: Lighthouse's own upright
// screen, where the page asks to be turned). The reports and the browser's traces are kept in
// build/web/audit/.
import { spawn } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { parseArgs } from "node:util";
import lighthouse from "lighthouse";
import { chromiumPath, siteFolder } from "./tests/browser.mjs";
import { startServer } from "./serve.mjs";

const { values: flags } = parseArgs({ options: { runs: { type: "string", default: "3" }, portrait: { type: "boolean" } } });
const runs = Math.max(1, Number(flags.runs) || 3);
const reportFolder = resolve(siteFolder, "../audit");

const CATEGORIES = ["performance", "accessibility", "best-practices", "seo"];
const METRICS = [
  ["LCP", "largest-contentful-paint"], ["TBT", "total-blocking-time"], ["TTI", "interactive"],
  ["FCP", "first-contentful-paint"], ["SI", "speed-index"],
];
// Lighthouse's mobile phone (412×823 CSS pixels at 1.75), turned on its side unless asked not to.
const phone = flags.portrait ? { width: 412, height: 823 } : { width: 823, height: 412 };
const config = {
  extends: "lighthouse:default",
  settings: {
    formFactor: "mobile",
    screenEmulation: { mobile: true, ...phone, deviceScaleFactor: 1.75, disabled: false },
    onlyCategories: CATEGORIES,
  },
};

// Debian's Chromium with a debugging port, headless, with software WebGL 2 and no calls to the
// outside (this machine's network is closed). Resolves to the port and a way to stop it.
function startChromium() {
  const profile = mkdtempSync(join(tmpdir(), "audit-chromium-"));
  const args = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--enable-unsafe-swiftshader",
                "--use-angle=swiftshader", "--remote-debugging-port=0", `--user-data-dir=${profile}`];
  if (process.getuid?.() === 0) args.push("--no-sandbox");  // Chromium refuses root without it
  const child = spawn(chromiumPath(), [...args, "about:blank"], { stdio: ["ignore", "ignore", "pipe"] });
  const exited = new Promise((done) => child.on("exit", done));
  const stop = async () => {
    child.kill();
    await exited;
    // Its helpers may still be writing there for a moment: a profile left behind is harmless.
    try { rmSync(profile, { recursive: true, force: true, maxRetries: 5, retryDelay: 200 }); } catch {}
  };
  return new Promise((ready, fail) => {
    let said = "";
    child.stderr.on("data", (chunk) => {
      said += chunk;
      const port = /DevTools listening on ws:\/\/[^:]+:(\d+)\//.exec(said)?.[1];
      if (port) ready({ port: Number(port), stop });
    });
    child.on("exit", (code) => fail(new Error(`Chromium stopped (${code}) before it listened:\n${said}`)));
  });
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const score = (s) => (s === null || s === undefined ? " n/a" : s.toFixed(2).padStart(4));
const ms = (x) => `${Math.round(x)}`.padStart(6) + " ms";

const server = await startServer(siteFolder, 0);
const url = `http://localhost:${server.address().port}/`;
const chromium = await startChromium();
const results = [];
try {
  mkdirSync(reportFolder, { recursive: true });
  console.log(`auditing ${url} (${siteFolder}) as a ${phone.width}×${phone.height} phone, ${runs} run(s)`);
  console.log("run " + CATEGORIES.map((c) => c.padStart(15)).join("") + METRICS.map(([m]) => m.padStart(10)).join(""));
  for (let run = 1; run <= runs; run++) {
    const { lhr, report, artifacts } = await lighthouse(url, { port: chromium.port, output: "json", logLevel: "error" }, config);
    writeFileSync(join(reportFolder, `run-${run}.json`), report);
    // The browser's own trace of the load, for finding what held the page (chrome://tracing, or
    // the DevTools' performance panel, opens it).
    writeFileSync(join(reportFolder, `run-${run}.trace.json`), JSON.stringify(artifacts.Trace));
    if (lhr.runtimeError) console.log(`run ${run}: ${lhr.runtimeError.code}: ${lhr.runtimeError.message}`);
    const row = {
      scores: CATEGORIES.map((c) => lhr.categories[c]?.score ?? null),
      metrics: METRICS.map(([, id]) => lhr.audits[id]?.numericValue ?? NaN),
      shortfalls: CATEGORIES.flatMap((c) => lhr.categories[c].auditRefs
        .filter((ref) => ref.weight > 0 && lhr.audits[ref.id].score !== null && lhr.audits[ref.id].score < 0.9)
        .map((ref) => `${c}: ${lhr.audits[ref.id].title}${lhr.audits[ref.id].displayValue ? ` (${lhr.audits[ref.id].displayValue})` : ""}`)),
    };
    results.push(row);
    console.log(String(run).padEnd(4) + row.scores.map((s) => score(s).padStart(15)).join("") +
                row.metrics.map((m) => ms(m).padStart(10)).join(""));
  }
  const middle = (pick, i) => median(results.map((r) => pick(r)[i]).filter((x) => x !== null));
  console.log("med " + CATEGORIES.map((_, i) => score(middle((r) => r.scores, i)).padStart(15)).join("") +
              METRICS.map((_, i) => ms(middle((r) => r.metrics, i)).padStart(10)).join(""));
  const shortfalls = [...new Set(results.flatMap((r) => r.shortfalls))];
  if (shortfalls.length) console.log("scored audits below 0.9 in some run:\n  " + shortfalls.join("\n  "));
  console.log(`reports: ${reportFolder}/run-*.json, traces: run-*.trace.json`);
} finally {
  await chromium.stop();
  await new Promise((done) => server.close(done));
}
