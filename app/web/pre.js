// The page side of the browser build: the command line from the page's address, the player's
// folder on IndexedDB, the log kept for tests, and the loading bar. Runs before the game starts.
var Module = typeof Module !== 'undefined' ? Module : {};
(function () {
  'use strict';
  // The build with threads loads this file in each of its workers too: the page is not theirs.
  if (typeof window === 'undefined') return;
  // ?autoplay=1&seed=5&headless -> --autoplay 1 --seed 5 --headless
  var args = [];
  new URLSearchParams(window.location.search).forEach(function (value, key) {
    args.push('--' + key);
    if (value !== '') args.push(value);
  });
  Module.arguments = args;

  // Every line the game logs, for the page's tests.
  var log = window.vbLog = [];
  function keep(line) {
    log.push(line);
    console.log(line);
  }
  Module.print = keep;
  Module.printErr = keep;

  // The player's folder lives in IndexedDB. Each save asks for a sync; syncs never overlap,
  // and one asked for while another runs follows it, so the stored copy is always a whole save.
  var PLAYER_FOLDER = '/libsdl';
  var syncing = false, again = false;
  window.vbSyncs = 0;
  Module.vbPersist = function () {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) keep('storage sync failed: ' + error);
      else window.vbSyncs++;
      if (again) {
        again = false;
        Module.vbPersist();
      }
    });
  };
  // What IndexedDB gave back, before the game opens any of it (opening the store may fold its
  // log into it): the page's tests compare it with what was saved.
  function keepRestored() {
    var files = window.vbRestored = {};
    (function walk(dir) {
      FS.readdir(dir).forEach(function (name) {
        if (name === '.' || name === '..') return;
        var path = dir + '/' + name;
        if (FS.isDir(FS.stat(path).mode)) walk(path);
        else files[path] = Array.from(FS.readFile(path)).join(',');
      });
    })(PLAYER_FOLDER);
  }
  // True when no save is waiting to reach IndexedDB.
  window.vbSynced = function () { return !syncing && !again; };
  Module.preRun = Module.preRun || [];
  // A copy to IndexedDB compares each file's time with its stored copy's, then reads the files
  // that differ. The runtime takes the times first, then reads the stored ones (which takes a
  // while, frames run meanwhile) and only then the files: a save in between was copied in part
  // (the store's log, emptied into its file, copied empty; its file, whose time was taken
  // before, not copied). Here the times and the files are taken together, between two frames,
  // once the stored times are known: each copy is the folder as one save left it.
  function wholeCopies() {
    IDBFS.syncfs = function (mount, populate, callback) {
      IDBFS.getRemoteSet(mount, function (error, remote) {
        if (error) return callback(error);
        IDBFS.getLocalSet(mount, function (error, local) {
          if (error) return callback(error);
          IDBFS.reconcile(populate ? remote : local, populate ? local : remote, callback);
        });
      });
    };
    // A file written in the millisecond it is copied in may be written again within it, with
    // the same time: it is stored as a millisecond older, so that the next copy takes it again.
    var loadLocal = IDBFS.loadLocalEntry;
    IDBFS.loadLocalEntry = function (path, callback) {
      loadLocal(path, function (error, entry) {
        if (entry && entry.timestamp.getTime() >= Date.now())
          entry.timestamp = new Date(entry.timestamp.getTime() - 1);
        callback(error, entry);
      });
    };
  }
  Module.preRun.push(function () {
    wholeCopies();
    // Which build the page chose: the tests read it.
    var threads = typeof PThread !== 'undefined';
    keep('page: ' + (threads ? 'threads' : 'no threads') + ' (' +
         (self.crossOriginIsolated ? 'cross-origin isolated' : 'not isolated') + ')');
    FS.mkdir(PLAYER_FOLDER);
    FS.mount(IDBFS, {}, PLAYER_FOLDER);
    addRunDependency('player-folder');
    FS.syncfs(true, function (error) {
      if (error) keep('storage load failed: ' + error);
      keepRestored();
      removeRunDependency('player-folder');
    });
  });

  // The loading bar follows the download of the game's files.
  Module.setStatus = function (text) {
    var bar = document.getElementById('bar');
    var box = document.getElementById('loading');
    if (!bar || !box) return;
    var m = text.match(/\((\d+(?:\.\d+)?)\/(\d+)\)/);
    if (m) bar.style.width = (100 * Number(m[1]) / Number(m[2])).toFixed(1) + '%';
    if (text === '') box.style.display = 'none';
  };
  var started = false;
  Module.onRuntimeInitialized = function () {
    Module.setStatus('');
    started = true;
  };

  // A page hidden, put away or frozen may never run again: the game flushes its saves (as an
  // app sent to the background does), the copy to IndexedDB starts, and no frame runs and no
  // sound plays until the page is back.
  var away = false;
  function audio(on) {
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (context) on ? context.resume() : context.suspend();
  }
  function putAway(event) {
    if (!started) return;
    if (!away) {
      away = true;
      keep('page: put away (' + event.type + ')');
      Module._vb_page_put_away();
      if (Browser.mainLoop.func) Browser.mainLoop.pause();
      audio(false);
    }
    Module.vbPersist();
  }
  function back(event) {
    if (!started || !away || document.hidden) return;
    away = false;
    keep('page: back (' + event.type + ')');
    Module._vb_page_back();
    if (Browser.mainLoop.func) Browser.mainLoop.resume();
    audio(true);
  }
  document.addEventListener('visibilitychange', function (e) {
    document.hidden ? putAway(e) : back(e);
  });
  window.addEventListener('pagehide', putAway);
  document.addEventListener('freeze', putAway);
  window.addEventListener('pageshow', function (e) { if (e.persisted) back(e); });
  document.addEventListener('resume', back);

  // The canvas fills a portrait screen; a landscape one shows the portrait game centred. Its
  // pixels are the screen's (the device pixel ratio): the game sizes its drawing from them.
  var canvas = document.getElementById('canvas');
  Module.canvas = canvas;
  function fit() {
    var h = window.innerHeight, w = window.innerWidth;
    if (w > h) w = Math.round(h * 9 / 16);
    canvas.style.width = w + 'px';
    canvas.style.height = h + 'px';
    return [w, h];
  }
  var size = fit();
  window.addEventListener('resize', fit);
  if (args.indexOf('--size') < 0) args.push('--size', size[0] + 'x' + size[1]);
  // No long-press menu, no page scroll or zoom: every touch is the game's.
  canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
  ['touchstart', 'touchmove', 'touchend', 'gesturestart'].forEach(function (type) {
    document.addEventListener(type, function (e) { if (e.cancelable) e.preventDefault(); },
                              {passive: false});
  });
})();
