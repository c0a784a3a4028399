// Serves a built web folder on localhost with the types browsers insist on (application/wasm
// for streaming compilation, the manifest's own type) and the build's brotli copies to
// browsers that accept them.
//   node web/serve.mjs FOLDER [PORT]   (PORT 0 picks a free one; the address is printed)
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize, resolve, sep } from "node:path";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".map": "application/json",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".ttf": "font/ttf",
};

export function startServer(folder, port = 0, host = "127.0.0.1") {
  const root = resolve(folder);
  const server = createServer(async (req, res) => {
    try {
      const path = decodeURIComponent(new URL(req.url, "http://localhost").pathname);
      let file = normalize(join(root, path));
      if (file !== root && !file.startsWith(root + sep)) return send(res, 403, "forbidden");
      if ((await stat(file).catch(() => null))?.isDirectory()) file = join(file, "index.html");
      const type = TYPES[extname(file)] || "application/octet-stream";
      const headers = { "Content-Type": type, "Cache-Control": "no-cache", "Vary": "Accept-Encoding" };
      let body;
      if (/\bbr\b/.test(req.headers["accept-encoding"] || "")) {
        body = await readFile(file + ".br").catch(() => null);
        if (body) headers["Content-Encoding"] = "br";
      }
      body ??= await readFile(file).catch(() => null);
      if (!body) return send(res, 404, "not found");
      headers["Content-Length"] = body.length;
      res.writeHead(200, headers);
      res.end(req.method === "HEAD" ? undefined : body);
    } catch (e) {
      send(res, 400, "bad request");
    }
  });
  return new Promise((ready) => server.listen(port, host, () => ready(server)));
}

function send(res, status, text) {
  res.writeHead(status, { "Content-Type": "text/plain" });
  res.end(text);
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [folder, port = "8080"] = process.argv.slice(2);
  if (!folder) {
    console.error("usage: node web/serve.mjs FOLDER [PORT]");
    process.exit(2);
  }
  const server = await startServer(folder, Number(port));
  console.log(`serving ${resolve(folder)} at http://localhost:${server.address().port}/`);
}
