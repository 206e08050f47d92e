// Start-up and frame-rate figures of the browser build in headless Chromium (swiftshader): the time
// from navigation to the first frame drawn (median of several fresh loads, as a 390 x 844 phone), and
// the frames per second the bot's level 4 runs at, without the browser's frame-rate limit, at
// 390 x 844 with pixel ratio 1. Prints one JSON line. Usage: node figures.js BUILD_DIR
"use strict";

const { serve, launchChromium } = require("./chromium-page");

const LOADS = 5;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function main() {
  const server = await serve(process.argv[2]);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const firstFrames = [];
  for (let load = 0; load < LOADS; ++load) {
    const { browser, close } = await launchChromium();
    const page = await browser.newPage();
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await page.goto(`${base}?level=4&seed=7`, { waitUntil: "load" });
    firstFrames.push(await page.evaluate(() => window.driftwoodFirstFrame));
    await close();
  }

  const { browser, close } = await launchChromium(["--disable-frame-rate-limit", "--disable-gpu-vsync"]);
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
  await close();
  server.close();
  console.log(JSON.stringify({ firstFrameMs: Math.round(median(firstFrames)),
                               firstFrameMsAll: firstFrames.map(Math.round), browserFps: fps }));
}

main().catch((error) => {
  console.error(`figures: ${error.message}`);
  process.exit(1);
});
