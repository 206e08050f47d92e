// Runs the browser build's game under Node with the command line it is given, as the desktop build
// runs: files named by --replay are copied into the game's memory file system first, the file of
// --record is copied out when the game ends, and the game's exit code becomes the process's.
// Usage: node run-node.js path/to/driftwood.js ARGUMENTS...
"use strict";

const fs = require("fs");
const path = require("path");
const vm = require("vm");

const [script, ...args] = process.argv.slice(2);
const optionValue = (name) => {
  const at = args.indexOf(name);
  return at >= 0 && at + 1 < args.length ? path.resolve(args[at + 1]) : null;
};
const replay = optionValue("--replay");
const record = optionValue("--record");
// In the game's file system the files keep their absolute paths.
const gameArgs = args.map((arg, i) => (i > 0 && ["--replay", "--record"].includes(args[i - 1]) ? path.resolve(arg) : arg));

function makeDirectories(FS, directory) {
  let at = "";
  for (const part of directory.split("/").filter(Boolean)) {
    at += `/${part}`;
    if (!FS.analyzePath(at).exists) FS.mkdir(at);
  }
}

globalThis.Module = {
  arguments: gameArgs,
  // The game's .wasm and .data sit beside its script.
  locateFile: (name) => path.join(path.dirname(path.resolve(script)), name),
  preRun: [() => {
    const FS = globalThis.FS;
    if (replay) {
      makeDirectories(FS, path.dirname(replay));
      FS.writeFile(replay, fs.readFileSync(replay));
    }
    if (record) makeDirectories(FS, path.dirname(record));
  }],
  postRun: [() => {
    const FS = globalThis.FS;
    if (record && FS.analyzePath(record).exists) fs.writeFileSync(record, FS.readFile(record));
    process.exitCode = globalThis.EXITSTATUS || 0;
  }],
};
// The game's script runs as the page runs it, at the top level, so that its state is global.
globalThis.require = require;
globalThis.__dirname = path.dirname(path.resolve(script));
globalThis.__filename = path.resolve(script);
vm.runInThisContext(fs.readFileSync(script, "utf8"), { filename: path.resolve(script) });
