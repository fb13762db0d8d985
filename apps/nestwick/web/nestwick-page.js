// The page around the game: one game per browser profile, the saved play read back from the
// browser's storage before the game starts, the page's lifecycle told to the game, sound
// unlocked by the first touch, and the service worker that lets a second visit play offline.
(function () {
  "use strict";
  var canvas = document.getElementById("canvas");
  var note = document.getElementById("note");

  function say(text) {
    note.textContent = text;
    note.style.display = "flex";
    canvas.style.display = "none";
  }

  // Nothing of the browser's own answers to touches: no scrolling, zooming, text selection,
  // long-press menu or dragging of the page.
  ["contextmenu", "selectstart", "dragstart", "gesturestart", "dblclick"].forEach(function (name) {
    document.addEventListener(name, function (e) { e.preventDefault(); }, { passive: false });
  });
  document.addEventListener("touchmove", function (e) { e.preventDefault(); }, { passive: false });
  document.addEventListener("wheel", function (e) { if (e.ctrlKey) e.preventDefault(); }, { passive: false });

  if ("serviceWorker" in navigator) {
    navigator.serviceWorker.register("sw.js").catch(function (e) {
      console.warn("nestwick: no offline copy (" + e + ")");
    });
  }

  // Browsers start sound only after a gesture: the first touch (or key) resumes the game's
  // audio context; until then the mixer holds still, so nothing is lost or played twice.
  function unlockSound() {
    var sdl = window.Module && Module.SDL2;
    var ctx = sdl && sdl.audioContext;
    if (ctx && ctx.state === "suspended") ctx.resume();
    if (ctx && ctx.state === "running") {
      ["touchend", "pointerup", "keydown", "mousedown"].forEach(function (name) {
        document.removeEventListener(name, unlockSound, true);
      });
    }
  }
  ["touchend", "pointerup", "keydown", "mousedown"].forEach(function (name) {
    document.addEventListener(name, unlockSound, true);
  });

  function load(src, then) {
    var s = document.createElement("script");
    s.src = src;
    s.onload = then;
    s.onerror = function () { say("Nestwick could not be loaded. Please try again."); };
    document.body.appendChild(s);
  }

  function start() {
    window.Module = {
      canvas: canvas,
      arguments: ["--data-dir", "/data", "--content", "/content"],
      preRun: [function () {
        // The play state lives in the browser's IndexedDB, read back before main runs.
        // What IndexedDB holds is then known to the game's syncs (src/platform/web/WebStorage.h).
        FS.mkdir("/data");
        var mount = FS.mount(IDBFS, {}, "/data").mount;
        addRunDependency("nestwick-storage");
        FS.syncfs(true, function (err) {
          var s = Module.brisolenStorage || (Module.brisolenStorage = { changed: 0, started: 0, synced: 0, failed: 0, running: 0 });
          s.folder = "/data";
          if (err) console.error("nestwick: the saved play could not be read: " + err);
          else IDBFS.getLocalSet(mount, function (e, local) { if (!e) s.known = local.entries; });
          removeRunDependency("nestwick-storage");
        });
      }],
      onRuntimeInitialized: function () {
        window.nestwickStarted = performance.now();
      },
      print: function (text) { console.log(text); },
      printErr: function (text) { console.warn(text); }
    };
    // Hidden (another tab, the home screen) is the game's background; pagehide is leaving.
    document.addEventListener("visibilitychange", function () {
      if (!Module.calledRun) return;
      if (document.visibilityState === "hidden") Module._brisolen_page_hidden();
      else Module._brisolen_page_shown();
    });
    window.addEventListener("pagehide", function () {
      if (Module.calledRun) Module._brisolen_page_leaving();
    });
    window.addEventListener("pageshow", function (e) {
      if (e.persisted && Module.calledRun) Module._brisolen_page_shown();
    });
    load("nestwick-data.js", function () { load("nestwick.js"); });
  }

  // One game per browser profile: two pages would each rewrite the saved play from memory, and
  // one would lose what the other saved. A page being reloaded may still hold the lock for a
  // moment, so a refusal is tried again for a short while.
  if (!navigator.locks) { start(); return; }
  var tries = 0;
  function ask() {
    navigator.locks.request("nestwick-game", { ifAvailable: true }, function (lock) {
      if (!lock) {
        if (++tries < 8) setTimeout(ask, 250);
        else say("Nestwick is already open in another tab.");
        return;
      }
      start();
      return new Promise(function () {});  // held as long as the page lives
    });
  }
  ask();
})();
