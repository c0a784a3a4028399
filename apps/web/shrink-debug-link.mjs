// Runs after the game's link. The source map needs a debug link, and a debug link keeps what a
// release link drops: this drops it, so players download what a release link makes.
//   node shrink-debug-link.mjs GAME.wasm GAME.js EMSCRIPTEN/tools/acorn-optimizer.js
// - The WebAssembly's "name" section (the functions' names) goes: the browser's tools take the
//   places from the source map. The section is cut out byte for byte, never re-encoded: the
//   map's positions are offsets into the file, so the sections before it must not move.
// - The script loses its unused code and its spaces, as a release link leaves it.
import { execFileSync } from "node:child_process";
import { readFileSync, renameSync, writeFileSync } from "node:fs";

const [wasmPath, jsPath, optimizer] = process.argv.slice(2);
if (!optimizer) {
  console.error("usage: node shrink-debug-link.mjs GAME.wasm GAME.js ACORN-OPTIMIZER.js");
  process.exit(2);
}

// Reads an unsigned LEB128 at `at`: [value, where the next byte is].
function leb(bytes, at) {
  let value = 0, shift = 0, byte;
  do {
    if (at >= bytes.length) throw new Error(`${wasmPath}: a size runs past the end of the file at byte ${at}`);
    byte = bytes[at++];
    value += (byte & 0x7f) * 2 ** shift;
    shift += 7;
  } while (byte & 0x80);
  return [value, at];
}

// The module without its custom sections called `name`, which must all come after the code.
function withoutSection(bytes, name) {
  const magic = [0x00, 0x61, 0x73, 0x6d];
  if (bytes.length < 8 || magic.some((b, i) => bytes[i] !== b)) throw new Error(`${wasmPath}: not a WebAssembly module`);
  const kept = [bytes.subarray(0, 8)];
  let codeSeen = false, cut = 0;
  for (let at = 8; at < bytes.length;) {
    const start = at, id = bytes[at];
    const [size, body] = leb(bytes, at + 1);
    const end = body + size;
    if (end > bytes.length) throw new Error(`${wasmPath}: section ${id} at byte ${start} runs past the end of the file`);
    let drop = false;
    if (id === 0) {
      const [length, text] = leb(bytes, body);
      drop = new TextDecoder().decode(bytes.subarray(text, text + length)) === name;
      if (drop && !codeSeen) throw new Error(`${wasmPath}: the "${name}" section comes before the code: cutting it would move the source map's places`);
    }
    if (id === 10) codeSeen = true;
    if (drop) cut += end - start;
    else kept.push(bytes.subarray(start, end));
    at = end;
  }
  return { bytes: Buffer.concat(kept), cut };
}

const { bytes, cut } = withoutSection(readFileSync(wasmPath), "name");
writeFileSync(wasmPath, bytes);

const shrunk = execFileSync(process.execPath, [optimizer, jsPath, "AJSDCE", "minifyWhitespace"], { maxBuffer: 64 << 20 });
writeFileSync(jsPath + ".min", shrunk);
renameSync(jsPath + ".min", jsPath);
console.log(`shrink-debug-link: ${(cut / 1024).toFixed(0)} KiB of names cut from the WebAssembly, the script minified`);
