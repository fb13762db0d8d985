// The browser game's test (make web-test): headless Chromium driven through the DevTools
// protocol, playing by touch events as a child's fingers would, on a browser profile of its own.
//
//   node web-test.js URL WORK_DIR
//
// URL serves build/web; WORK_DIR receives the profile, the screenshots and measurements.json.
// The server is stopped through the file WORK_DIR/server.stop, which scripts/web-test watches. Prints "N passed, N failed" last.
"use strict";
const fs = require("fs");
const path = require("path");
const puppeteer = require("puppeteer-core");

const [url, work] = process.argv.slice(2);
const profile = path.join(work, "profile");
const shots = path.join(work, "screenshots");
fs.mkdirSync(shots, { recursive: true });

let passed = 0, failed = 0;
function check(ok, what, detail) {
  if (ok) passed++;
  else failed++;
  console.log((ok ? "ok    " : "FAIL  ") + what + (detail && !ok ? " (" + detail + ")" : ""));
  return ok;
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function launch(dir = profile) {
  const args = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--autoplay-policy=user-gesture-required",
                "--hide-scrollbars", "--mute-audio"];
  // Chromium's sandbox cannot start as root (CI runs as root); anyone else keeps it.
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  return puppeteer.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium", headless: true,
                            userDataDir: dir, args, protocolTimeout: 120000 });
}

async function open(browser, width, height) {
  const page = await browser.newPage();
  await page.setViewport({ width, height, hasTouch: true, isMobile: false, deviceScaleFactor: 1 });
  page.on("pageerror", (e) => console.log("page error: " + e.message));
  page.on("console", (m) => { if (m.type() === "error") console.log("page console: " + m.text()); });
  await page.goto(url, { waitUntil: "load" });
  return page;
}

// Waits until the game's frame loop runs (the first frame drawn) and its scene is the one named.
async function waitScene(page, scene, ms = 20000) {
  const end = Date.now() + ms;
  while (Date.now() < end) {
    const now = await page.evaluate(() => window.Module && Module.brisolenFrames && Module._brisolen_scene
      ? UTF8ToString(Module._brisolen_scene()) : "").catch(() => "");
    if (now === scene) return true;
    await sleep(100);
  }
  await page.screenshot({ path: path.join(shots, "not_" + scene + ".png") }).catch(() => {});
  return false;
}

// Frames of the page, not wall time: the page may be slow under software GL.
async function frames(page, n) {
  await page.evaluate((n) => new Promise((done) => {
    const step = () => (n-- <= 0 ? done() : requestAnimationFrame(step));
    requestAnimationFrame(step);
  }), n);
}

// The centre of an element on the page, in CSS pixels; null when the path names nothing.
async function centre(page, element) {
  return page.evaluate((element) => {
    const xy = Module._malloc(8);
    const name = allocateUTF8(element);
    const found = Module._brisolen_element_centre(name, xy);
    const x = getValue(xy, "float"), y = getValue(xy + 4, "float");
    Module._free(name);
    Module._free(xy);
    if (!found) return null;
    const box = Module.canvas.getBoundingClientRect();
    const w = Module._brisolen_screen_width(), h = Module._brisolen_screen_height();
    return { x: box.left + x * box.width / w, y: box.top + (h - y) * box.height / h };
  }, element);
}

async function waitElement(page, element, ms = 10000) {
  const end = Date.now() + ms;
  while (Date.now() < end) {
    const at = await centre(page, element);
    if (at) return at;
    await sleep(100);
  }
  return null;
}

// Fingers through the DevTools protocol: each point {x, y, id}; none on touchEnd.
async function touch(page, type, points) {
  if (!page.brisolenTouch) page.brisolenTouch = await page.createCDPSession();
  await page.brisolenTouch.send("Input.dispatchTouchEvent", { type, touchPoints: points });
}

// A tap on an element by path ("@/Canvas/House") or, without "@", on the first shown object of
// that name (doors and buttons, wherever the room keeps them).
async function tap(page, element) {
  if (!element.startsWith("@")) {
    const end = Date.now() + 10000;
    let found = "";
    while (!(found = await objectPath(page, element)) && Date.now() < end) await sleep(100);
    if (!found) throw new Error("no element named " + element);
    element = "@" + found;
  }
  const at = await waitElement(page, element);
  if (!at) throw new Error("no element at " + element);
  await touch(page, "touchStart", [{ x: at.x, y: at.y, id: 1 }]);
  await frames(page, 3);
  await touch(page, "touchEnd", []);
  await frames(page, 2);
}

// A finger from one element to another, one move a frame. With a second finger, another
// finger comes down halfway at `second`, moves about and lifts again before the first lifts.
async function drag(page, from, to, second = null, steps = 30) {
  const a = await waitElement(page, from), b = await waitElement(page, to);
  if (!a || !b) throw new Error("no element at " + (a ? to : from));
  await touch(page, "touchStart", [{ x: a.x, y: a.y, id: 1 }]);
  await frames(page, 2);
  for (let i = 1; i <= steps; i++) {
    const p = { x: a.x + (b.x - a.x) * i / steps, y: a.y + (b.y - a.y) * i / steps, id: 1 };
    const other = second && i >= steps / 3 && i < (2 * steps) / 3 ? [{ x: second.x + i * 3, y: second.y, id: 2 }] : [];
    if (second && i === Math.ceil(steps / 3)) await touch(page, "touchStart", [p, ...other]);
    else if (second && i === Math.ceil((2 * steps) / 3)) await touch(page, "touchEnd", [p]);
    else await touch(page, "touchMove", [p, ...other]);
    await frames(page, 1);
  }
  await touch(page, "touchEnd", []);
  await frames(page, 2);
}

// Waits until every change of the data folder is in IndexedDB.
async function synced(page, ms = 15000) {
  const end = Date.now() + ms;
  while (Date.now() < end) {
    const s = await page.evaluate(() => Module.brisolenStorage || null);
    if (s && s.changed > 0 && s.synced === s.changed && !s.running) return true;
    await sleep(100);
  }
  return false;
}

const readSave = (page) => page.evaluate(() => {
  try { return FS.readFile("/data/zrldata.txt", { encoding: "utf8" }); } catch (e) { return null; }
});

// The path of the first shown object of that name ("" for none).
const objectPath = (page, name) => page.evaluate((name) => {
  const n = allocateUTF8(name);
  const found = UTF8ToString(Module._brisolen_object_path(n));
  Module._free(n);
  return found;
}, name);

// After a room change: a stand-in interstitial closes by itself; a rating prompt is answered
// "no", as a parent would.
async function settle(page) {
  await frames(page, 40);
  const end = Date.now() + 15000;
  while (Date.now() < end) {
    if (await centre(page, "@/Engine/RatePrompt/View/Panel/No")) {
      await tap(page, "@/Engine/RatePrompt/View/Panel/No");
      await frames(page, 40);
    } else if (await objectPath(page, "Ad")) {
      await sleep(250);
    } else {
      return;
    }
  }
}

const near = (a, b, px) => a && b && Math.hypot(a.x - b.x, a.y - b.y) <= px;

// From the menu through the hall and the map into the kitchen, by touch.
async function intoKitchen(page) {
  await tap(page, "@/Canvas/House");
  check(await waitScene(page, "lobby"), "the menu's house leads into the hall");
  await settle(page);
  await tap(page, "WallMap");
  check(await waitScene(page, "map"), "the hall's map leads to the map");
  await settle(page);
  await tap(page, "KitchenDoor");
  check(await waitScene(page, "kitchen"), "the map's kitchen door leads into the kitchen");
  await settle(page);
}

const measurements = {};

// What a first visit fetches, as sent with gzip and with brotli (the page lists the same files
// for its service worker).
function downloadSizes() {
  const zlib = require("zlib");
  const dir = path.join(__dirname, "../../build/web");
  const files = fs.readdirSync(dir).filter((f) => fs.statSync(path.join(dir, f)).isFile());
  const sizes = { files: {}, raw: 0, gzip: 0, brotli: 0 };
  for (const f of files) {
    const data = fs.readFileSync(path.join(dir, f));
    const one = { raw: data.length, gzip: zlib.gzipSync(data, { level: 9 }).length,
                  brotli: zlib.brotliCompressSync(data, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 } }).length };
    sizes.files[f] = one;
    for (const k of ["raw", "gzip", "brotli"]) sizes[k] += one[k];
  }
  return sizes;
}

async function main() {
  fs.rmSync(profile, { recursive: true, force: true });
  let browser = await launch();

  // 1. A first launch: the privacy prompt, accepted by touch; then the rooms, the cup carried
  // onto the table.
  let page = await open(browser, 1280, 720);
  check(await waitScene(page, "menu"), "a first launch starts in the menu");
  measurements.firstFrameMs = await page.evaluate(() => Module.brisolenFrames.first);
  check(await waitElement(page, "@/Engine/PrivacyPrompt/Content/Panel/Accept") !== null, "the privacy prompt shows");
  await sleep(1600);
  await page.screenshot({ path: path.join(shots, "privacy_prompt.png") });
  const sound = () => page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "none"));
  // (Headless Chromium may let sound start before any gesture; a tablet's browser does not.)
  measurements.soundBeforeFirstTouch = await sound();
  await tap(page, "@/Engine/PrivacyPrompt/Content/Panel/Accept");
  await frames(page, 90);
  check((await sound()) === "running", "the first touch starts the sound", await sound());
  await intoKitchen(page);
  await page.screenshot({ path: path.join(shots, "kitchen_start.png") });
  const start = await centre(page, "@/Canvas/Marks/CupStart");
  // A second finger comes down on the milk while the first carries the cup: it is ignored.
  const milk = await centre(page, "@/Canvas/Main/Milk");
  await drag(page, "@/Canvas/Marks/CupStart", "@/Canvas/Main/Table/Top", milk);
  await frames(page, 60);
  const cupPath = await objectPath(page, "Cup");
  const cup = await centre(page, "@" + cupPath);
  const table = await centre(page, "@/Canvas/Main/Table/Top");
  check(/\/Table\/(Top\/)?Cup$/.test(cupPath) && !near(cup, start, 40) && Math.abs(cup.x - table.x) < 120,
        "the cup follows the first finger onto the table, a second finger ignored", JSON.stringify({ cupPath, cup, table, start }));
  check(near(await centre(page, "@/Canvas/Main/Milk"), milk, 2), "the second finger moved nothing");
  await page.screenshot({ path: path.join(shots, "kitchen_cup.png") });

  // 2. The page reloaded: what the child did is kept (saved and synced as the page is left).
  await page.reload({ waitUntil: "load" });
  check(await waitScene(page, "menu"), "the reloaded page starts in the menu");
  await frames(page, 60);
  await intoKitchen(page);
  const cupAgain = await centre(page, "@" + (await objectPath(page, "Cup")));
  check(near(cupAgain, cup, 12), "after a reload the cup is still on the table", JSON.stringify({ cupAgain, cup }));

  // 3. The browser killed right after a save: the save is there on the next start.
  await tap(page, "Lamp");
  await frames(page, 20);
  await tap(page, "HomeButton");  // leaving the room saves it
  check(await waitScene(page, "map"), "the kitchen's home button leads to the map");
  await settle(page);
  check(await synced(page), "the save is synced to the browser's storage");
  const saved = await readSave(page);
  browser.process().kill("SIGKILL");
  await sleep(500);
  browser = await launch();
  page = await open(browser, 1280, 720);
  check(await waitScene(page, "menu"), "after the browser was killed the game starts again");
  const savedAgain = await readSave(page);
  check(saved && savedAgain === saved, "the save made just before the kill is there",
        saved ? "the saved play differs" : "nothing was saved");

  // 4. A second tab on the same profile is refused with one line, and plays nothing.
  const second = await browser.newPage();
  await second.goto(url, { waitUntil: "load" });
  await sleep(3000);
  const refusal = await second.evaluate(() => ({
    note: document.getElementById("note").textContent,
    shown: getComputedStyle(document.getElementById("note")).display !== "none",
    game: typeof window.Module !== "undefined",
  }));
  check(refusal.shown && /already open/.test(refusal.note) && !refusal.game, "a second tab is refused and plays nothing",
        JSON.stringify(refusal));
  await second.close();

  // Frame times of every room at 1280x720, measured inside the page; screenshots at three sizes.
  measurements.frameMs = {};
  const rooms = [["kitchen", "KitchenDoor"], ["barn", "BarnDoor"], ["bedroom", "BedroomDoor"],
                 ["music_room", "MusicRoomDoor"], ["art_room", "ArtRoomDoor"], ["garden", "GardenDoor"],
                 ["pumpkin_house", "PumpkinHouseDoor"], ["snow_yard", "SnowYardDoor"]];
  await tap(page, "@/Canvas/House");
  await waitScene(page, "lobby");
  await settle(page);
  await shotsAtSizes(page, "lobby");
  measurements.frameMs.lobby = await frameMedian(page);
  await tap(page, "WallMap");
  await waitScene(page, "map");
  await settle(page);
  await shotsAtSizes(page, "map");
  measurements.frameMs.map = await frameMedian(page);
  for (const [room, door] of rooms) {
    await tap(page, door);
    const entered = await waitScene(page, room);
    check(entered, "the map's door leads into " + room);
    if (!entered) continue;
    await settle(page);
    measurements.frameMs[room] = await frameMedian(page);
    await shotsAtSizes(page, room);
    await tap(page, "HomeButton");
    await waitScene(page, "map");
    await settle(page);
  }
  // The same rooms drawn by the desktop game, headless, on a copy of what the page saved.
  await compareWithDesktop(browser, page, ["lobby", "map", ...rooms.map((r) => r[0])]);

  // The canvas follows the page's size and turn at the device's pixel ratio; the game's screen
  // is the canvas's pixels.
  for (const [w, h, ratio] of [[1024, 768, 2], [768, 1024, 2], [1280, 720, 1]]) {
    await page.setViewport({ width: w, height: h, hasTouch: true, isMobile: false, deviceScaleFactor: ratio });
    await frames(page, 20);
    const got = await page.evaluate(() => [Module.canvas.width, Module.canvas.height,
                                           Module._brisolen_screen_width(), Module._brisolen_screen_height()]);
    check(got.join() === [w * ratio, h * ratio, w * ratio, h * ratio].join(),
          `at ${w}x${h} and a pixel ratio of ${ratio} the game draws ${w * ratio}x${h * ratio} pixels`, got.join());
  }
  await page.screenshot({ path: path.join(shots, "map_768x1024_ratio2.png") }).catch(() => {});

  // The service worker has its copy once it is active.
  check(await page.evaluate(() => navigator.serviceWorker.ready.then(() => true)), "the service worker is ready");
  await browser.close();

  // A first launch in a browser whose first language is German speaks German, and keeps it as
  // the choice (a profile of its own, so nothing was chosen before).
  const germanProfile = path.join(work, "profile-de");
  fs.rmSync(germanProfile, { recursive: true, force: true });
  browser = await launch(germanProfile);
  page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(navigator, "languages", { get: () => ["de-DE", "en-US"] });
    Object.defineProperty(navigator, "language", { get: () => "de-DE" });
  });
  await page.setViewport({ width: 1280, height: 720, hasTouch: true, isMobile: false, deviceScaleFactor: 1 });
  await page.goto(url, { waitUntil: "load" });
  check(await waitScene(page, "menu"), "a first launch in a German browser starts in the menu");
  let language = "";
  for (let end = Date.now() + 15000; Date.now() < end && !language; await sleep(100))
    language = ((await readSave(page)) || "").match(/"m_language"\s*:\s*"([^"]*)"/)?.[1] || "";
  check(language === "de", "a first launch in a German browser speaks German", "language " + JSON.stringify(language));
  await page.screenshot({ path: path.join(shots, "menu_de.png") });
  await browser.close();

  // 5. A second visit with the server stopped: the service worker's copy plays.
  fs.writeFileSync(path.join(work, "server.stop"), "");
  for (let i = 0; i < 50 && fs.existsSync(path.join(work, "server.stop")); i++) await sleep(100);
  browser = await launch();
  page = await open(browser, 1280, 720);
  check(await waitScene(page, "menu"), "with the server stopped a second visit plays");
  await browser.close();

  measurements.download = downloadSizes();
  fs.writeFileSync(path.join(work, "measurements.json"), JSON.stringify(measurements, null, 2) + "\n");
}

// Over the next 120 frames at 1280x720: the median time of the game's frame (input, update,
// draw calls) and the median time from one animation frame to the next, in ms.
async function frameMedian(page) {
  await page.evaluate(() => { Module.brisolenFrames.times = []; });
  const starts = await page.evaluate(() => new Promise((done) => {
    const at = [];
    const step = (t) => { at.push(t); if (at.length > 120) done(at); else requestAnimationFrame(step); };
    requestAnimationFrame(step);
  }));
  const median = (list) => {
    const t = list.slice().sort((a, b) => a - b);
    return t.length ? Math.round(t[Math.floor(t.length / 2)] * 100) / 100 : null;
  };
  const times = await page.evaluate(() => Module.brisolenFrames.times);
  return { frame: median(times), interval: median(starts.slice(1).map((t, i) => t - starts[i])) };
}

const SIZES = [[1280, 720], [2048, 1536], [2340, 1080]];

// The page's data folder copied out, then the desktop game's headless screenshots of the same
// rooms at the same sizes on that copy, each compared with the page's: a pixel differs when a
// colour channel is off by more than 48 of 255 (the page draws through GL, the desktop through
// SDL's software renderer, and the rooms' idle motions run on); at most 5 % may differ (a
// room laid out or scaled otherwise differs in far more).
async function compareWithDesktop(browser, page, scenes) {
  const game = process.env.NESTWICK_DESKTOP;
  if (!game) return;
  const data = path.join(work, "desktop-data"), out = path.join(work, "desktop-screenshots");
  fs.rmSync(data, { recursive: true, force: true });
  fs.mkdirSync(data, { recursive: true });
  const files = await page.evaluate(() => {
    const found = {};
    const walk = (dir) => FS.readdir(dir).filter((n) => n !== "." && n !== "..").forEach((n) => {
      const p = dir + "/" + n;
      if (FS.isDir(FS.stat(p).mode)) walk(p);
      else found[p.slice("/data/".length)] = btoa(String.fromCharCode.apply(null, FS.readFile(p)));
    });
    walk("/data");
    return found;
  });
  for (const [name, b64] of Object.entries(files)) {
    fs.mkdirSync(path.dirname(path.join(data, name)), { recursive: true });
    fs.writeFileSync(path.join(data, name), Buffer.from(b64, "base64"));
  }
  const script = [];
  for (const scene of scenes) {
    script.push("scene " + scene);
    for (const [w, h] of SIZES) script.push(`size ${w}x${h}`, "wait 0.6", `screenshot ${scene}_${w}x${h}.png`);
  }
  fs.writeFileSync(path.join(work, "desktop.txt"), script.join("\n") + "\n");
  const run = require("child_process").spawnSync(game, ["--headless", "--no-ads", "--lang", "en", "--content",
    path.join(__dirname, "../../content"), "--data-dir", data, "--screenshots", out, "--script", path.join(work, "desktop.txt")],
    { env: { ...process.env, SDL_AUDIODRIVER: "dummy" }, encoding: "utf8" });
  if (!check(run.status === 0, "the desktop game draws the same rooms headless", (run.stderr || "").slice(-400))) return;
  const judge = await browser.newPage();
  await judge.goto("about:blank");
  for (const scene of scenes) {
    for (const [w, h] of SIZES) {
      const name = `${scene}_${w}x${h}.png`;
      const a = fs.readFileSync(path.join(shots, name)).toString("base64");
      const b = fs.readFileSync(path.join(out, name)).toString("base64");
      const differ = await judge.evaluate(async (a, b) => {
        const load = (src) => new Promise((ok, fail) => { const i = new Image(); i.onload = () => ok(i); i.onerror = fail; i.src = src; });
        const [x, y] = await Promise.all([load("data:image/png;base64," + a), load("data:image/png;base64," + b)]);
        if (x.width !== y.width || x.height !== y.height) return 1;
        const pixels = (img) => {
          const c = document.createElement("canvas");
          c.width = img.width; c.height = img.height;
          const g = c.getContext("2d");
          g.drawImage(img, 0, 0);
          return g.getImageData(0, 0, img.width, img.height).data;
        };
        const p = pixels(x), q = pixels(y);
        let off = 0;
        for (let i = 0; i < p.length; i += 4)
          if (Math.abs(p[i] - q[i]) > 48 || Math.abs(p[i + 1] - q[i + 1]) > 48 || Math.abs(p[i + 2] - q[i + 2]) > 48) off++;
        return off / (p.length / 4);
      }, a, b);
      measurements.differFromDesktop = measurements.differFromDesktop || {};
      measurements.differFromDesktop[name] = Math.round(differ * 10000) / 100;
      check(differ <= 0.05, `${name} matches the desktop's picture`, (differ * 100).toFixed(2) + " % of the pixels differ");
    }
  }
  await judge.close();
}
async function shotsAtSizes(page, name) {
  for (const [w, h] of SIZES) {
    await page.setViewport({ width: w, height: h, hasTouch: true, isMobile: false, deviceScaleFactor: 1 });
    await frames(page, 20);
    await page.screenshot({ path: path.join(shots, `${name}_${w}x${h}.png`) });
  }
  await page.setViewport({ width: 1280, height: 720, hasTouch: true, isMobile: false, deviceScaleFactor: 1 });
  await frames(page, 10);
}

main().catch((e) => {
  failed++;
  console.log("FAIL  the test stopped: " + (e && e.stack ? e.stack : e));
}).finally(() => {
  console.log(`web-test: ${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
});
