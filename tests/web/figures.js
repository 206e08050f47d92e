// Start-up and frame-rate figures of the browser build in headless Chromium (swiftshader): the time
// from navigation to the first frame drawn (median of several fresh loads, as a 390 x 844 phone), and
// the frames per second the bot's level 4 runs at, without the browser's frame-rate limit, at
// 390 x 844 with pixel ratio 1. Prints one JSON line. Usage: node figures.js BUILD_DIR
"use strict";

const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");

const root = path.resolve(process.argv[2]);
const LOADS = 5;
const TYPES = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm" };

function serve() {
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

async function launch(extra) {
  const args = ["--headless=new", "--disable-gpu", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                "--disable-quic", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", ...extra];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "driftwood-figures-"));
  const browser = await puppeteer.launch({ executablePath: process.env.DW_CHROMIUM || "chromium", args,
                                           userDataDir: profile });
  return { browser, done: async () => { await browser.close(); fs.rmSync(profile, { recursive: true, force: true }); } };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function main() {
  const server = await serve();
  const base = `http://127.0.0.1:${server.address().port}/`;
  const firstFrames = [];
  for (let load = 0; load < LOADS; ++load) {
    const { browser, done } = await launch([]);
    const page = await browser.newPage();
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await page.goto(`${base}?level=4&seed=7`, { waitUntil: "load" });
    firstFrames.push(await page.evaluate(() => window.driftwoodFirstFrame));
    await done();
  }

  const { browser, done } = await launch(["--disable-frame-rate-limit", "--disable-gpu-vsync"]);
  const page = await browser.newPage();
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
  await page.goto(`${base}?bot=1&level=4&seed=7`, { waitUntil: "load" });
  await page.evaluate(() => window.driftwoodFirstFrame);
  await new Promise((resolve) => setTimeout(resolve, 3000));
  const fps = await page.evaluate(() => new Promise((resolve) => {
    let frames = 0;
    const previous = Module.postMainLoop;
    Module.postMainLoop = () => { ++frames; previous(); };
    setTimeout(() => resolve(frames / 5), 5000);
  }));
  await done();
  server.close();
  console.log(JSON.stringify({ firstFrameMs: Math.round(median(firstFrames)),
                               firstFrameMsAll: firstFrames.map(Math.round), browserFps: fps }));
}

main().catch((error) => {
  console.error(`figures: ${error.message}`);
  process.exit(1);
});
