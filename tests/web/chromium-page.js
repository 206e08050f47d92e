// What the browser build's Node scripts share: a static server for the build's folder on 127.0.0.1
// and a headless Chromium (found on PATH or in DW_CHROMIUM) with WebGL 2 on swiftshader and a fresh
// profile of its own.
"use strict";

const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");

const TYPES = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
                ".data": "application/octet-stream" };

// Serves root on a free port; resolves with the server.
function serve(root) {
  root = path.resolve(root);
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://x").pathname);
    const file = path.join(root, name === "/" ? "index.html" : name);
    if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": TYPES[path.extname(file)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

function chromiumPath() {
  if (process.env.DW_CHROMIUM) return process.env.DW_CHROMIUM;
  for (const dir of (process.env.PATH || "").split(":"))
    for (const name of ["chromium", "chromium-browser"])
      if (fs.existsSync(path.join(dir, name))) return path.join(dir, name);
  throw new Error("no chromium on PATH (set DW_CHROMIUM to its path)");
}

// Resolves with { browser, close }; close also removes the profile.
async function launchChromium(extraArgs = []) {
  const args = ["--headless=new", "--disable-gpu", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                "--disable-quic", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", ...extraArgs];
  // Chromium will not start as root with its sandbox; users are not root.
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const executablePath = chromiumPath();
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "driftwood-chromium-"));
  let browser;
  try {
    browser = await puppeteer.launch({ executablePath, args, userDataDir: profile });
  } catch (error) {
    fs.rmSync(profile, { recursive: true, force: true });
    throw error;
  }
  const close = async () => {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { browser, close };
}

module.exports = { serve, launchChromium };
