// The browser build played in headless Chromium from 127.0.0.1, by the game's built-in player:
//   node --experimental-websocket tests/web/play_test.mjs SITE SEED DESKTOP_PROGRESS
//       [ISOLATED [STRICT]]
// SITE is served as a plain static server does (the build without threads runs), ISOLATED
// (when the build with threads was made) with cross-origin isolation, STRICT the same build
// made to stop where the page's thread would wait for a worker.
// "one doll": the player finishes doll 0; the photo is written, the next doll unlocked and the
// saved progress is the desktop build's for the same seed. "reload": the page is reloaded in
// the middle of a doll and the game resumes at the same step with every choice kept.
// "threads": the isolated page runs the build with threads, its picture workers running, to
// the lobby and through the first step. "put away": a page hidden or frozen stops its frames
// and copies the saves to IndexedDB, and plays on when it is back. "phone": touch neither
// scrolls nor zooms the page nor opens a menu; a portrait screen is filled at the device's
// pixel ratio, a landscape one shows the portrait game centred. VB_WEB_SHOTS names a folder
// for the phone test's screenshots.
import assert from 'node:assert/strict';
import {join} from 'node:path';
import {Browser} from './Browser.mjs';

const [site, seed, desktopProgress, isolatedSite, strictSite] = process.argv.slice(2);
const PLAYER_FOLDER = '/libsdl/Corvamint/VelvetBloom';
// The player's saved files as text (bytes as numbers for the store), picture cache aside.
const SAVED_NAMES = `['UserData/PlayData.json', 'prefs.sqlite3', 'prefs.sqlite3-wal']
    .map((name) => '${PLAYER_FOLDER}/' + name)`;
const SAVED_FILES = `JSON.stringify(${SAVED_NAMES}
    .map((path) => FS.analyzePath(path).exists ? Array.from(FS.readFile(path)).join(',') : null))`;
// The same files as the page found them in IndexedDB, before the game opened any of them.
const RESTORED_FILES = `JSON.stringify(${SAVED_NAMES}.map((path) => window.vbRestored[path] ?? null))`;
const page = (query) => `${site}?${query}`;
// Verbose: the reload test reads the step lines, which a quiet log leaves out.
const autoplay = `autoplay=1&headless&verbose&seed=${seed}`;

function lines(log, pattern) {
  return log.filter((line) => pattern.test(line));
}

// Waits for a line like `pattern`; fails at once when the game stopped (aborted) instead.
async function waitForLine(tab, pattern, seconds) {
  const source = pattern.source.replace(/\\/g, '\\\\').replace(/'/g, "\\'");
  await tab.waitFor(`(window.vbLog || []).some((l) => /^Aborted/.test(l) ||
                     new RegExp('${source}').test(l))`, seconds,
                    `a log line like /${pattern.source}/`);
  const log = await tab.log();
  const stopped = lines(log, /^Aborted/);
  if (stopped.length) throw new Error(`the game stopped: ${stopped[0]}`);
  return log;
}

async function oneDoll(browser) {
  const tab = await browser.newPage();
  await tab.goto(page(autoplay));
  const log = await waitForLine(tab, /^state checksum /, 900);
  assert.deepEqual(lines(log, /^velvetbloom: /), [], 'the run reported no failure');
  assert.equal(lines(log, /Save file to .*CaptureImage\/CameraCapture_0\.jpg$/).length, 1,
               'the photo was written');
  assert.equal(lines(log, /^autoplay: doll 0 done at .*; dolls unlocked 1$/).length, 1,
               'doll 0 was finished and the next doll unlocked');
  const progress = lines(log, /^state checksum /)[0].match(/progress ([0-9a-f]{16})/)[1];
  assert.equal(progress, desktopProgress, 'the saved progress equals the desktop build\'s');
  await tab.waitFor('window.vbSynced()', 30, 'the last save to reach IndexedDB');
  console.log(`ok - one doll: photo written, doll 1 unlocked, progress ${progress}`);
}

async function reloadMidDoll(browser) {
  const tab = await browser.newPage();
  await tab.goto(page(autoplay));
  await waitForLine(tab, /^autoplay: doll 0 step 6 /, 300);
  // No frame runs after this one, and the page is then killed: no flush, nothing on the way
  // out. What reached IndexedDB is what the saves wrote through.
  await tab.evaluate('Browser.mainLoop.pause()');
  await tab.waitFor('window.vbSynced()', 30, 'the saves to reach IndexedDB');
  const saved = JSON.parse(await tab.evaluate(SAVED_FILES));
  let log = await tab.log();
  const stepBefore = lines(log, /^Current Step \d+$/).pop();
  tab.send('Page.crash').catch(() => {});
  await new Promise((resolve) => setTimeout(resolve, 1000));
  const again = await browser.newPage();
  await again.goto(page(autoplay));
  // What IndexedDB gave back, before the game opened anything: the play file, the store and
  // its log byte for byte as they were saved.
  const restored = JSON.parse(await again.waitFor(`window.vbRestored && ${RESTORED_FILES}`, 60,
                                                  'the player\'s folder to come back'));
  ['the play file', 'the store', 'the store\'s log'].forEach((what, i) => {
    assert.equal(restored[i], saved[i], `${what} came back from IndexedDB as it was saved`);
  });
  assert.ok(saved[0] && saved[1], 'the play file and the store were saved');
  log = await waitForLine(again, /^Current Step \d+$/, 120);
  const stepAfter = lines(log, /^Current Step \d+$/)[0];
  assert.equal(stepAfter, stepBefore, 'the doll resumed at the step it was left on');
  console.log(`ok - reload: resumed at "${stepAfter}", the saved files back byte for byte`);
}

async function threads(browser) {
  const tab = await browser.newPage();
  await tab.goto(`${isolatedSite}?${autoplay}`);
  const log = await waitForLine(tab, /^autoplay: doll 0 step 1 /, 300);
  assert.equal(lines(log, /^page: /)[0], 'page: threads (cross-origin isolated)',
               'the isolated page chose the build with threads');
  assert.deepEqual(lines(log, /^velvetbloom: /), [], 'the run reported no failure');
  assert.equal(lines(log, /^Lobby ready$/).length, 1, 'the lobby was shown');
  assert.equal(lines(log, /^Current Step 0$/).length, 1, 'the first step was played');
  // The picture threads are workers the page made; the runtime's pool lends them out.
  const running = await tab.evaluate('PThread.runningWorkers.length');
  assert.ok(running >= 2, `picture threads run on workers (${running} running)`);
  console.log(`ok - threads: the isolated page ran the build with threads (${running} workers)` +
              ' through the lobby and the first step');
}

// Frames the page ran in the next `ms` milliseconds.
async function framesIn(tab, ms) {
  const before = await tab.evaluate('Browser.mainLoop.currentFrameNumber');
  await new Promise((resolve) => setTimeout(resolve, ms));
  return (await tab.evaluate('Browser.mainLoop.currentFrameNumber')) - before;
}

async function putAway(browser) {
  const tab = await browser.newPage();
  // The build with threads when there is one (made to stop where the page's thread would wait
  // for a worker, when that was made): the exact run's pictures come from the workers.
  await tab.goto(`${strictSite || isolatedSite || site}?${autoplay}`);
  await waitForLine(tab, /^autoplay: doll 0 step 1 /, 300);
  for (const [away, back, why] of [[() => tab.setHidden(true), () => tab.setHidden(false),
                                    'visibilitychange'],
                                   [() => tab.setFrozen(true), () => tab.setFrozen(false),
                                    'freeze']]) {
    const syncs = await tab.evaluate('window.vbSyncs');
    await away();
    if (why === 'freeze') {
      // A frozen page runs nothing: what it did is seen once it runs again.
      await new Promise((resolve) => setTimeout(resolve, 500));
      await back();
      await waitForLine(tab, /^page: back \(resume\)$/, 10);
    } else {
      await waitForLine(tab, /^page: put away \(visibilitychange\)$/, 10);
      assert.equal(await framesIn(tab, 1000), 0, 'no frame runs while the page is hidden');
      // The store's log was folded into its file: the game flushed its saves.
      assert.equal(await tab.evaluate(`FS.stat('${PLAYER_FOLDER}/prefs.sqlite3-wal').size`), 0,
                   'the preferences were flushed');
      await tab.waitFor(`window.vbSynced() && window.vbSyncs > ${syncs}`, 30,
                        'the saves to be copied to IndexedDB');
      await back();
    }
    const log = await tab.log();
    assert.equal(lines(log, new RegExp(`^page: put away \\(${why}\\)$`)).length, 1,
                 `the page was put away once (${why})`);
    await tab.waitFor(`window.vbSyncs > ${syncs}`, 30, `the saves to be copied (${why})`);
    assert.ok(await framesIn(tab, 1000) > 0, `frames run again once the page is back (${why})`);
  }
  const log = await waitForLine(tab, /^autoplay: doll 0 step 2 /, 300);
  assert.deepEqual(lines(log, /^velvetbloom: /), [], 'the run reported no failure');
  assert.deepEqual(lines(log, /^Aborted/), [], 'the page\'s thread never waited on a worker');
  console.log('ok - put away: hidden and frozen, the page stopped, copied the saves, played on' +
              (strictSite ? ' (the build with threads that stops where its page would wait)' : ''));
}

async function phone(browser) {
  const shots = process.env.VB_WEB_SHOTS;
  const tab = await browser.newPage();
  await tab.emulatePhone(390, 844);
  await tab.goto(site);
  await tab.waitFor(`(window.vbLog || []).includes('Lobby ready')`, 120, 'the lobby');
  const canvas = `document.getElementById('canvas')`;
  const box = await tab.evaluate(`(() => { const r = ${canvas}.getBoundingClientRect();
    return [r.left, r.top, r.width, r.height, ${canvas}.width, ${canvas}.height]; })()`);
  assert.deepEqual(box, [0, 0, 390, 844, 780, 1688],
                   'the canvas fills the portrait screen at its pixel ratio');
  if (shots) await tab.screenshot(join(shots, 'phone-portrait.png'));
  // A finger dragged up the screen, a pinch, a long press: the page neither scrolls, zooms nor
  // opens a menu.
  await tab.touchDrag([[195, 700], [195, 500], [195, 300], [195, 100]]);
  await tab.send('Input.synthesizePinchGesture', {x: 195, y: 422, scaleFactor: 2.5});
  const menu = await tab.evaluate(`(() => {
    const e = new MouseEvent('contextmenu', {bubbles: true, cancelable: true});
    ${canvas}.dispatchEvent(e);
    return e.defaultPrevented; })()`);
  const view = await tab.evaluate('[window.scrollX, window.scrollY, visualViewport.scale]');
  assert.deepEqual(view, [0, 0, 1], 'touch neither scrolled nor zoomed the page');
  assert.ok(menu, 'a long press opens no menu');
  // A landscape screen: the portrait game, full height, in the middle.
  const wide = await browser.newPage();
  await wide.emulatePhone(844, 390);
  await wide.goto(site);
  await wide.waitFor(`(window.vbLog || []).includes('Lobby ready')`, 120, 'the lobby');
  const [left, top, width, height] = await wide.evaluate(`(() => {
    const r = ${canvas}.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()`);
  assert.deepEqual([top, height], [0, 390], 'the game is the landscape screen\'s height');
  assert.ok(Math.abs(width - 390 * 9 / 16) <= 1, `the game keeps its portrait shape (${width})`);
  assert.ok(Math.abs(left + width / 2 - 422) <= 1, `the game is centred (${left})`);
  if (shots) await wide.screenshot(join(shots, 'phone-landscape.png'));
  console.log('ok - phone: no scroll, zoom or menu; portrait filled, landscape centred');
}

// A copy to IndexedDB made while a save changes two files at once (the store folding its log
// into its file does) holds both as they are after the save, or both as before: never one
// new and the other old. The copy here is slowed where it reads the stored times, and the save
// comes then.
async function wholeCopy(browser) {
  const tab = await browser.newPage();
  await tab.goto(site);
  await tab.waitFor(`(window.vbLog || []).includes('Lobby ready')`, 120, 'the lobby');
  const stored = await tab.evaluate(`(async () => {
    Browser.mainLoop.pause();
    const sync = () => new Promise((resolve, reject) =>
      FS.syncfs(false, (error) => error ? reject(error) : resolve()));
    const later = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
    while (!window.vbSynced()) await later(50);
    const a = '/libsdl/copy-test-a', b = '/libsdl/copy-test-b';
    FS.writeFile(a, 'a1');
    FS.writeFile(b, 'b1');
    await sync();
    await later(5);
    FS.writeFile(a, 'a2');
    const readStored = IDBFS.getRemoteSet;
    IDBFS.getRemoteSet = (mount, callback) => setTimeout(() => readStored(mount, callback), 200);
    const copy = sync();
    IDBFS.getRemoteSet = readStored;
    await later(50);
    FS.writeFile(a, 'a3');
    FS.writeFile(b, 'b2');
    await copy;
    const db = await new Promise((resolve) => {
      indexedDB.open('/libsdl').onsuccess = (e) => resolve(e.target.result);
    });
    const files = db.transaction('FILE_DATA').objectStore('FILE_DATA');
    const text = (path) => new Promise((resolve) => {
      files.get(path).onsuccess = (e) => resolve(new TextDecoder().decode(e.target.result.contents));
    });
    const result = [await text(a), await text(b)];
    db.close();
    FS.unlink(a);
    FS.unlink(b);
    await sync();
    return result;
  })()`);
  assert.deepEqual(stored, ['a3', 'b2'], 'the copy holds one save whole');
  console.log('ok - whole copy: a save made while the copy was under way was copied whole');
}

const tests = [oneDoll, reloadMidDoll, putAway, phone, wholeCopy];
if (isolatedSite) tests.push(threads);
else console.log('# threads: skipped, the build with threads was not made');
// VB_WEB_ONLY=name,name runs only those (while working on one).
const only = process.env.VB_WEB_ONLY ? process.env.VB_WEB_ONLY.split(',') : null;
let failed = false;
for (const test of tests.filter((t) => !only || only.includes(t.name))) {
  // Each test starts as a first visit: a browser of its own with an empty profile.
  const browser = await Browser.launch();
  try {
    await test(browser);
  } catch (error) {
    failed = true;
    console.log(`not ok - ${test.name}: ${error.message}`);
  }
  await browser.close();
}
process.exit(failed ? 1 : 0);
