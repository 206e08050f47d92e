// The browser build played in headless Chromium emulating a 390 x 844 phone (touch, pixel ratio 3):
// the start window comes up and looks like it (orange under PLAY, sea below the horizon), a tap on
// PLAY starts the level, a drag on the joystick and its release throw the hook; with ?bot=1 the bot
// finishes level 4 and prints its result line, and after a reload the stored level has moved on.
// Screenshots go to the output folder. Usage: node browser-test.js BUILD_DIR OUTPUT_DIR
"use strict";

const fs = require("fs");
const path = require("path");
const { serve, launchChromium } = require("./chromium-page");

const [buildDir, outputDir] = process.argv.slice(2);
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// Collects the page's console; waitFor resolves with the first line (seen or to come) that matches.
class ConsoleLog {
  constructor(page) {
    this.lines = [];
    this.waiters = [];
    page.on("console", (message) => this.add(message.text()));
    page.on("pageerror", (error) => this.add(`page error: ${error.message}`));
  }
  add(line) {
    this.lines.push(line);
    this.waiters = this.waiters.filter((waiter) => !(waiter.pattern.test(line) && (waiter.resolve(line), true)));
  }
  waitFor(pattern, seconds, what) {
    const seen = this.lines.find((line) => pattern.test(line));
    if (seen) return Promise.resolve(seen);
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(
        `no ${what} within ${seconds} s; the console's last lines:\n  ${this.lines.slice(-15).join("\n  ")}`)),
        seconds * 1000);
      this.waiters.push({ pattern, resolve: (line) => { clearTimeout(timer); resolve(line); } });
    });
  }
}

// The colours at points (x, y as shares of the screenshot's width and height), decoded in the game's
// own page: a second tab would hide the game's page and so pause it.
async function pixelAt(page, png, points) {
  return page.evaluate(async (data, spots) => {
    const image = new Image();
    image.src = `data:image/png;base64,${data}`;
    await image.decode();
    const canvas = document.createElement("canvas");
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    return spots.map(([x, y]) => Array.from(
      context.getImageData(Math.floor(x * image.width), Math.floor(y * image.height), 1, 1).data.slice(0, 3)));
  }, Buffer.from(png).toString("base64"), points);
}

function expectColour(name, [r, g, b], test) {
  if (!test(r, g, b)) throw new Error(`${name}: rgb(${r}, ${g}, ${b}) is not what a player would see there`);
  console.log(`ok: ${name} rgb(${r}, ${g}, ${b})`);
}

const isSea = (r, g, b) => b > r + 40 && g > r + 40;
const isOrange = (r, g, b) => r > 200 && g > 90 && g < 200 && b < 120;

// Headless Chromium never hides its page, so the test says it is hidden as a browser would.
async function setHidden(page, hidden) {
  await page.evaluate((value) => {
    Object.defineProperty(document, "hidden", { value, configurable: true });
    Object.defineProperty(document, "visibilityState", { value: value ? "hidden" : "visible", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
}

async function soundIs(page, state, when) {
  for (let attempt = 0; attempt < 20; ++attempt) {
    const states = await page.evaluate(() => window.driftwoodSoundStates());
    if (states.length > 0 && states.every((s) => s === state)) {
      console.log(`ok: sound ${state} ${when}`);
      return;
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error(`sound is not ${state} ${when}: ${await page.evaluate(() => window.driftwoodSoundStates())}`);
}

async function openPhone(browser, url) {
  const page = await browser.newPage();
  await page.setViewport(PHONE);
  const log = new ConsoleLog(page);
  await page.goto(url, { waitUntil: "load" });
  return { page, log };
}

async function screenshot(page, name) {
  const png = await page.screenshot({ path: path.join(outputDir, `${name}.png`) });
  console.log(`screenshot: ${path.join(outputDir, `${name}.png`)}`);
  return png;
}

async function main() {
  fs.mkdirSync(outputDir, { recursive: true });
  const server = await serve(buildDir);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const { browser, close } = await launchChromium(["--autoplay-policy=user-gesture-required"]);
  try {
    // A player: the start window, PLAY, a throw.
    const player = await openPhone(browser, `${base}?level=4&seed=7`);
    await player.log.waitFor(/window show ID=StartWindow/, 60, "start window");
    await new Promise((resolve) => setTimeout(resolve, 1500));
    const start = await screenshot(player.page, "start");
    const [underPlay, sea, sky] = await pixelAt(player.page, start, [[0.27, 0.82], [0.1, 0.6], [0.3, 0.05]]);
    expectColour("under PLAY", underPlay, isOrange);
    expectColour("sea below the horizon", sea, isSea);
    expectColour("sky above the horizon", sky, (r, g, b) => b > 150 && r + g + b > sea.reduce((a, c) => a + c, 0));
    // The menu button's icon is a font glyph (U+2261): a font cut too far leaves the button blank.
    const icon = await pixelAt(player.page, start, [0.045, 0.05, 0.055, 0.06, 0.065, 0.07].map((y) => [0.879, y]));
    if (!icon.some(([r, g, b]) => r > 220 && g > 220 && b > 220))
      throw new Error(`the menu button shows no icon: ${JSON.stringify(icon)}`);
    console.log("ok: the menu button's icon is drawn");

    // A page is left, not quit: the back key on the bare start window asks nothing.
    await player.page.keyboard.press("Escape");
    await new Promise((resolve) => setTimeout(resolve, 1000));
    if (player.log.lines.some((line) => /window show ID=QuitWindow/.test(line)))
      throw new Error("the back key on the start window asked whether to quit the page");
    console.log("ok: the back key on the start window asks nothing");

    await player.page.touchscreen.tap(PHONE.width * 0.5, PHONE.height * 0.82);
    await player.log.waitFor(/window show ID=PlayWindow/, 20, "play window after tapping PLAY");
    await soundIs(player.page, "running", "after the first touch");
    await new Promise((resolve) => setTimeout(resolve, 1000));
    const stick = { x: PHONE.width * 0.5, y: PHONE.height * 0.885 };
    await player.page.touchscreen.touchStart(stick.x, stick.y);
    for (let step = 1; step <= 10; ++step) {
      await player.page.touchscreen.touchMove(stick.x + step * 2, stick.y + step * 5);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    await new Promise((resolve) => setTimeout(resolve, 600));
    await player.page.touchscreen.touchEnd();
    console.log(`ok: ${await player.log.waitFor(/Hook thrown/, 10, "throw after the joystick's release")}`);
    const play = await screenshot(player.page, "play");
    const [playSea] = await pixelAt(player.page, play, [[0.1, 0.6]]);
    expectColour("sea below the horizon in play", playSea, isSea);
    // The page hidden (another app in front): silent; shown again: sound again.
    await setHidden(player.page, true);
    await soundIs(player.page, "suspended", "while the page is hidden");
    await setHidden(player.page, false);
    await soundIs(player.page, "running", "when the page shows again");
    // Turned to landscape and back: the canvas follows at the page's pixel ratio (capped at 2).
    for (const [width, height] of [[PHONE.height, PHONE.width], [PHONE.width, PHONE.height]]) {
      await player.page.setViewport({ ...PHONE, width, height });
      await new Promise((resolve) => setTimeout(resolve, 500));
      const canvas = await player.page.evaluate(() => [document.getElementById("canvas").width,
                                                       document.getElementById("canvas").height]);
      if (canvas[0] !== width * 2 || canvas[1] !== height * 2)
        throw new Error(`the canvas is ${canvas.join("x")} pixels in a ${width}x${height} page`);
      console.log(`ok: canvas ${canvas.join("x")} in a ${width}x${height} page`);
    }
    await player.page.close();

    // The bot plays level 4 to its end; its result line comes on the console like the native one.
    const bot = await openPhone(browser, `${base}?bot=1&level=4&seed=7`);
    // The storage fails once (its connection closed under the game): said on the console and in
    // the log, then stored again, so that the progress still survives the reload below.
    await bot.log.waitFor(/window show ID=StartWindow/, 60, "start window of the bot's page");
    await bot.page.evaluate(() => IDBFS.dbs["/data"].close());
    const line = await bot.log.waitFor(/^\{"level": \d+, "id": 4, "outcome": "(won|lost)"/, 240, "result line of level 4");
    console.log(`ok: ${line}`);
    const outcome = JSON.parse(line).outcome;
    // The bot presses the result window's button soon after it has slid in, and the console's line
    // reaches the test late, so the picture is taken at once.
    await bot.log.waitFor(/window show ID=(WinWindow|LoseWindow)/, 20, "result window");
    await screenshot(bot.page, outcome === "won" ? "win" : "lose");
    if (outcome !== "won") throw new Error(`the bot lost level 4 (${line}); the level cannot advance`);
    console.log(`ok: ${await bot.log.waitFor(/progress could not be stored in IndexedDB/, 10, "console line of the failed write")}`);
    console.log(`ok: ${await bot.log.waitFor(/\[error\] Progress could not be stored/, 10, "log line of the failed write")}`);
    console.log(`ok: ${await bot.log.waitFor(/progress stored in IndexedDB again/, 30, "the copy after the failure")}`);
    await bot.page.close();

    // The progress is kept across a reload.
    const again = await openPhone(browser, `${base}?seed=7`);
    const loaded = await again.log.waitFor(/Save loaded: level \d+/, 60, "stored progress after the reload");
    if (!/Save loaded: level 5 by id/.test(loaded)) throw new Error(`after the reload: "${loaded}", not level 5`);
    console.log(`ok: ${loaded}`);
  } finally {
    await close();
    server.close();
  }
}

main().then(() => console.log("browser test passed"), (error) => {
  console.error(`browser test failed: ${error.message}`);
  process.exit(1);
});
