// The measuring side of bench/web_bench.sh: node --experimental-websocket bench/web_bench.mjs
// SITE GAME_FOLDER EMPTY_FOLDER. Each page is a first visit in a fresh profile of one Chromium.
import {readdirSync, readFileSync, statSync} from 'node:fs';
import {join} from 'node:path';
import {gzipSync} from 'node:zlib';
import {Browser} from '../tests/web/Browser.mjs';

const [site, gameFolder, emptyFolder] = process.argv.slice(2);
const SAMPLE_SECONDS = 6;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Frames per second and the slowest frame over a few seconds of animation frames.
async function frames(tab) {
  // One sampler per page; each measurement starts a fresh list.
  await tab.evaluate(`window.vbFrames = []; if (!window.vbSampling) { window.vbSampling = true;
                        (function tick(t) { vbFrames.push(t); requestAnimationFrame(tick); })(
                        performance.now()); } 0`);
  await sleep(SAMPLE_SECONDS * 1000);
  const times = await tab.evaluate('vbFrames.slice()');
  let slowest = 0;
  for (let i = 1; i < times.length; i++) slowest = Math.max(slowest, times[i] - times[i - 1]);
  const span = (times[times.length - 1] - times[0]) / 1000;
  return {fps: (times.length - 1) / span, slowest};
}

async function load(tab, url, readyLine) {
  const start = Date.now();
  await tab.goto(url);
  await tab.waitFor(`(window.vbLog || []).includes('${readyLine}')`, 120, readyLine);
  return (Date.now() - start) / 1000;
}

function firstVisitBytes(folder) {
  let raw = 0;
  let gzipped = 0;
  for (const name of readdirSync(folder)) {
    if (!/\.(html|js|wasm|data)$/.test(name)) continue;
    // A plain server's page loads the build without threads; the other is not downloaded.
    if (name.includes('-threads.')) continue;
    const bytes = readFileSync(join(folder, name));
    raw += statSync(join(folder, name)).size;
    gzipped += gzipSync(bytes, {level: 9}).length;
  }
  return {raw, gzipped};
}

async function measure(browser, page, readyLine, careStep) {
  const tab = await browser.newPage(540, 960, 1);
  // The game logs the step it starts only when verbose.
  const result = {load: await load(tab, `${site}${page}/${careStep ? '?verbose' : ''}`, readyLine)};
  result.lobby = await frames(tab);
  if (careStep) {
    await tab.tap(270, 768);
    await tab.waitFor(`(window.vbLog || []).includes('Current Step 0')`, 60, 'the first step');
    await sleep(3000);
    result.care = await frames(tab);
  }
  return result;
}

const browser = await Browser.launch();
const version = (await browser.send('Browser.getVersion')).product;
const game = await measure(browser, 'app', 'Lobby ready', true);
await browser.close();
const browser2 = await Browser.launch();
const empty = await measure(browser2, 'empty', 'empty page ready', false);
await browser2.close();
const gameBytes = firstVisitBytes(gameFolder);
const emptyBytes = firstVisitBytes(emptyFolder);

const mb = (n) => (n / 1048576).toFixed(2) + ' MB';
const row = (what, a, b) => console.log(`${what.padEnd(34)}${String(a).padStart(16)}${String(b).padStart(16)}`);
console.log(`${version}, headless, software GL, 540x960 at pixel ratio 1`);
row('', 'game', 'empty page');
row('page load to interactive (s)', game.load.toFixed(2), empty.load.toFixed(2));
row('lobby: frames per second', game.lobby.fps.toFixed(1), empty.lobby.fps.toFixed(1));
row('lobby: slowest frame (ms)', game.lobby.slowest.toFixed(1), empty.lobby.slowest.toFixed(1));
row('care step: frames per second', game.care.fps.toFixed(1), '-');
row('care step: slowest frame (ms)', game.care.slowest.toFixed(1), '-');
row('first visit, gzipped', mb(gameBytes.gzipped), mb(emptyBytes.gzipped));
row('first visit, as served', mb(gameBytes.raw), mb(emptyBytes.raw));
