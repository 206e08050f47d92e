// The page around the browser build: the game's arguments from the address (?level=ID, ?seed=N,
// ?bot=1, ?dpr=MAX), the canvas at the device's pixel ratio (capped), the safe area, sound started by
// the first touch, silence while the page is hidden, and the data directory kept in IndexedDB.
"use strict";

(function () {
  const DATA_DIR = "/data";
  // Pixels per CSS pixel beyond this cost fill rate a phone's GPU does not have for this game.
  const DEFAULT_MAX_PIXEL_RATIO = 2;

  const query = new URLSearchParams(window.location.search);
  const status = document.getElementById("status");
  const canvas = document.getElementById("canvas");

  // The pixel ratio SDL reads for the canvas, capped.
  const maxRatio = Number(query.get("dpr")) > 0 ? Number(query.get("dpr")) : DEFAULT_MAX_PIXEL_RATIO;
  const deviceRatio = window.devicePixelRatio || 1;
  const ratio = Math.min(deviceRatio, maxRatio);
  Object.defineProperty(window, "devicePixelRatio", { get: () => ratio, configurable: true });

  function safeAreaPixels() {
    const box = document.getElementById("safe-area").getBoundingClientRect();
    const inset = (value) => Math.max(0, Math.round(value * ratio));
    return [inset(box.top), inset(window.innerHeight - box.bottom), inset(box.left),
            inset(window.innerWidth - box.right)];
  }

  function gameArguments() {
    const args = ["--data-dir", DATA_DIR,
                  "--size", `${Math.max(64, window.innerWidth)}x${Math.max(64, window.innerHeight)}`];
    for (const name of ["level", "seed"]) {
      const value = query.get(name);
      if (value !== null && /^-?\d+$/.test(value)) args.push(`--${name}`, value);
    }
    if (query.get("bot") === "1") args.push("--bot");
    return args;
  }

  // Browsers start sound only after a gesture: every audio context the game makes is kept, and the
  // first touch (or click or key) resumes them; while the page is hidden they are suspended.
  const contexts = [];
  let soundUnlocked = false;
  const NativeAudioContext = window.AudioContext || window.webkitAudioContext;
  if (NativeAudioContext) {
    window.AudioContext = window.webkitAudioContext = class extends NativeAudioContext {
      constructor(...options) {
        super(...options);
        contexts.push(this);
      }
    };
  }
  function unlockSound() {
    soundUnlocked = true;
    if (!document.hidden) for (const context of contexts) context.resume();
  }
  for (const type of ["touchend", "pointerup", "keydown"])
    window.addEventListener(type, unlockSound, { capture: true, passive: true });
  document.addEventListener("visibilitychange", () => {
    for (const context of contexts) {
      if (document.hidden) context.suspend();
      else if (soundUnlocked) context.resume();
    }
  });
  // What the page's sound is doing, for its tests: the state of each audio context.
  window.driftwoodSoundStates = () => contexts.map((context) => context.state);

  // One copy to IndexedDB at a time; writes meanwhile are copied by one more pass after it.
  let keeping = false, keepAgain = false, keepFailed = false;
  function keepFiles() {
    if (keeping) {
      keepAgain = true;
      return;
    }
    keeping = true;
    FS.syncfs(false, (error) => {
      keeping = false;
      if (error) {
        const reason = String(error && error.message ? error.message : error);
        console.error(`driftwood: progress could not be stored in IndexedDB: ${reason}`);
        // The next copy opens the database afresh, in case this connection is what failed.
        delete IDBFS.dbs[DATA_DIR];
        keepFailed = true;
        Module.ccall("dw_keep_files_failed", null, ["string"], [reason]);
      } else if (keepFailed) {
        keepFailed = false;
        console.log("driftwood: progress stored in IndexedDB again");
      }
      if (keepAgain) {
        keepAgain = false;
        keepFiles();
      }
    });
  }

  let firstFrameLogged = false;
  window.Module = {
    canvas,
    arguments: gameArguments(),
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    dwKeepFiles: keepFiles,
    // Read by the game at start and at every resize or rotation (engine::PlatformSafeArea).
    dwSafeArea: safeAreaPixels,
    preRun: [() => {
      ENV.SDL_VIDEODRIVER = "emscripten";
      FS.mkdir(DATA_DIR);
      FS.mount(IDBFS, {}, DATA_DIR);
      Module.addRunDependency("driftwood-data");
      FS.syncfs(true, (error) => {
        if (error) console.error(`driftwood: stored progress could not be read from IndexedDB: ${error}`);
        Module.removeRunDependency("driftwood-data");
      });
    }],
    onRuntimeInitialized: () => { status.textContent = ""; },
    setStatus: (text) => { if (text) status.textContent = text; },
    monitorRunDependencies: () => {},
    onAbort: (reason) => { status.textContent = `The game stopped: ${reason}`; },
  };

  // When the first frame has been drawn (milliseconds after navigation), for the start-up figures.
  window.driftwoodFirstFrame = new Promise((resolve) => {
    Module.postMainLoop = () => {
      if (firstFrameLogged) return;
      firstFrameLogged = true;
      resolve(performance.now());
    };
  });
})();
