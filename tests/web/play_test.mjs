// The browser build played in headless Chromium from 127.0.0.1, by the game's built-in player:
//   node --experimental-websocket tests/web/play_test.mjs SITE SEED DESKTOP_PROGRESS
// "one doll": the player finishes doll 0; the photo is written, the next doll unlocked and the
// saved progress is the desktop build's for the same seed. "reload": the page is reloaded in
// the middle of a doll and the game resumes at the same step with every choice kept.
import assert from 'node:assert/strict';
import {Browser} from './Browser.mjs';

const [site, seed, desktopProgress] = process.argv.slice(2);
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

async function waitForLine(tab, pattern, seconds) {
  const source = pattern.source.replace(/\\/g, '\\\\').replace(/'/g, "\\'");
  await tab.waitFor(`(window.vbLog || []).some((l) => new RegExp('${source}').test(l))`, seconds,
                    `a log line like /${pattern.source}/`);
  return tab.log();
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
  // The tab is closed between two frames: no frame runs after this one.
  await tab.evaluate('Browser.mainLoop.pause()');
  await tab.waitFor('window.vbSynced()', 30, 'the saves to reach IndexedDB');
  const saved = await tab.evaluate(SAVED_FILES);
  let log = await tab.log();
  const stepBefore = lines(log, /^Current Step \d+$/).pop();
  await tab.reload();
  // What IndexedDB gave back, before the game opened anything.
  const restored = await tab.waitFor(`window.vbRestored && ${RESTORED_FILES}`, 60,
                                     'the player\'s folder to come back from IndexedDB');
  // The play file byte for byte; the store by what the game reads from it (the step it resumes
  // at, below): its raw pages may be laid out differently between its file and its log.
  assert.equal(JSON.parse(restored)[0], JSON.parse(saved)[0],
               'the play file came back from IndexedDB');
  log = await waitForLine(tab, /^Current Step \d+$/, 120);
  const stepAfter = lines(log, /^Current Step \d+$/)[0];
  assert.equal(stepAfter, stepBefore, 'the doll resumed at the step it was left on');
  console.log(`ok - reload: resumed at "${stepAfter}" with the play file intact`);
}

let failed = false;
for (const test of [oneDoll, reloadMidDoll]) {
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
