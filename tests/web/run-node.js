// Runs the browser build's game under Node with the command line it is given, as the desktop build
// runs: the file of --replay and the folder of --data-dir are copied into the game's memory file
// system first, the file of --record and the folder of --data-dir are copied out when the game ends,
// and the game's exit code becomes the process's.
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
const dataDir = optionValue("--data-dir");
// In the game's file system the files keep their absolute paths.
const PATH_OPTIONS = ["--replay", "--record", "--data-dir"];
const gameArgs = args.map((arg, i) => (i > 0 && PATH_OPTIONS.includes(args[i - 1]) ? path.resolve(arg) : arg));

function copyFolderIn(FS, folder) {
  makeDirectories(FS, folder);
  for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
    const at = path.join(folder, entry.name);
    if (entry.isDirectory()) copyFolderIn(FS, at);
    else if (entry.isFile()) FS.writeFile(at, fs.readFileSync(at));
  }
}

function copyFolderOut(FS, folder) {
  fs.mkdirSync(folder, { recursive: true });
  for (const name of FS.readdir(folder).filter((n) => n !== "." && n !== "..")) {
    const at = path.join(folder, name);
    if (FS.isDir(FS.stat(at).mode)) copyFolderOut(FS, at);
    else fs.writeFileSync(at, FS.readFile(at));
  }
}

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
    if (dataDir && fs.existsSync(dataDir)) copyFolderIn(FS, dataDir);
  }],
  postRun: [() => {
    const FS = globalThis.FS;
    if (record && FS.analyzePath(record).exists) fs.writeFileSync(record, FS.readFile(record));
    if (dataDir && FS.analyzePath(dataDir).exists) copyFolderOut(FS, dataDir);
    process.exitCode = globalThis.EXITSTATUS || 0;
  }],
};
// The game's script runs as the page runs it, at the top level, so that its state is global.
globalThis.require = require;
globalThis.__dirname = path.dirname(path.resolve(script));
globalThis.__filename = path.resolve(script);
vm.runInThisContext(fs.readFileSync(script, "utf8"), { filename: path.resolve(script) });
