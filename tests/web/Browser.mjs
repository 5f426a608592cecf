// A headless Chromium driven over its DevTools protocol, with nothing but Node (run with
// --experimental-websocket): start it, open a page, read the page, tap, drag, take pictures.
import {spawn} from 'node:child_process';
import {mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

// Chromium's own flags for a closed network; the sandbox only refuses to start as root.
function flags(profile) {
  const list = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--disable-quic',
                '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
                '--autoplay-policy=no-user-gesture-required', '--remote-debugging-port=0',
                `--user-data-dir=${profile}`, '--window-size=540,960'];
  if (process.getuid?.() === 0) list.push('--no-sandbox');
  return list;
}

export class Browser {
  static async launch(executable = process.env.VB_CHROMIUM || 'chromium') {
    const profile = mkdtempSync(join(tmpdir(), 'vb-chromium-'));
    const child = spawn(executable, [...flags(profile), 'about:blank'],
                        {stdio: ['ignore', 'ignore', 'pipe']});
    const address = await new Promise((resolve, reject) => {
      let text = '';
      child.stderr.on('data', (chunk) => {
        text += chunk;
        const m = text.match(/DevTools listening on (ws:\/\/\S+)/);
        if (m) resolve(m[1]);
      });
      child.on('exit', (code) => reject(new Error(`chromium ended (${code}): ${text}`)));
    });
    const browser = new Browser(child, profile, new WebSocket(address));
    await new Promise((resolve) => browser._socket.addEventListener('open', resolve));
    return browser;
  }

  constructor(child, profile, socket) {
    this._child = child;
    this._profile = profile;
    this._socket = socket;
    this._next = 1;
    this._waiting = new Map();
    this._listeners = [];
    socket.addEventListener('message', (event) => {
      const message = JSON.parse(event.data);
      if (message.id && this._waiting.has(message.id)) {
        const {resolve, reject} = this._waiting.get(message.id);
        this._waiting.delete(message.id);
        if (message.error) reject(new Error(JSON.stringify(message.error)));
        else resolve(message.result);
      } else if (message.method) {
        for (const listen of this._listeners) listen(message);
      }
    });
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this._next++;
    this._socket.send(JSON.stringify({id, method, params, sessionId}));
    return new Promise((resolve, reject) => this._waiting.set(id, {resolve, reject}));
  }

  async newPage(width = 540, height = 960, scale = 1) {
    const {targetId} = await this.send('Target.createTarget', {url: 'about:blank'});
    const {sessionId} = await this.send('Target.attachToTarget', {targetId, flatten: true});
    const page = new Page(this, sessionId);
    await page.send('Page.enable');
    await page.send('Runtime.enable');
    await page.send('Emulation.setDeviceMetricsOverride',
                    {width, height, deviceScaleFactor: scale, mobile: false});
    return page;
  }

  async close() {
    try {
      await this.send('Browser.close');
    } catch {
      // already gone
    }
    await new Promise((resolve) => {
      if (this._child.exitCode !== null) resolve();
      else this._child.on('exit', resolve);
      setTimeout(() => { this._child.kill('SIGKILL'); resolve(); }, 5000);
    });
    rmSync(this._profile, {recursive: true, force: true});
  }
}

export class Page {
  constructor(browser, sessionId) {
    this._browser = browser;
    this._session = sessionId;
  }

  send(method, params = {}) {
    return this._browser.send(method, params, this._session);
  }

  async goto(url) {
    const loaded = new Promise((resolve) => {
      const listen = (m) => {
        if (m.sessionId === this._session && m.method === 'Page.loadEventFired') {
          this._browser._listeners.splice(this._browser._listeners.indexOf(listen), 1);
          resolve();
        }
      };
      this._browser._listeners.push(listen);
    });
    await this.send('Page.navigate', {url});
    await loaded;
  }

  async reload() {
    await this.goto(await this.evaluate('location.href'));
  }

  async evaluate(expression) {
    const result = await this.send('Runtime.evaluate',
                                   {expression, returnByValue: true, awaitPromise: true});
    if (result.exceptionDetails) throw new Error(JSON.stringify(result.exceptionDetails));
    return result.result.value;
  }

  // Polls `expression` until it is truthy; its value, or an error after `seconds`.
  async waitFor(expression, seconds, what = expression) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      const value = await this.evaluate(expression);
      if (value) return value;
      if (Date.now() > end) throw new Error(`waited ${seconds} s for ${what}`);
      await new Promise((resolve) => setTimeout(resolve, 200));
    }
  }

  // The page's log lines (the game's output).
  log() {
    return this.evaluate('(window.vbLog || []).slice()');
  }

  async mouse(type, x, y) {
    await this.send('Input.dispatchMouseEvent',
                    {type, x, y, button: 'left', buttons: type === 'mouseReleased' ? 0 : 1,
                     clickCount: 1});
  }

  async tap(x, y) {
    await this.mouse('mouseMoved', x, y);
    await this.mouse('mousePressed', x, y);
    await new Promise((resolve) => setTimeout(resolve, 80));
    await this.mouse('mouseReleased', x, y);
  }

  async drag(points, stepMs = 30) {
    const [first, ...rest] = points;
    await this.mouse('mouseMoved', first[0], first[1]);
    await this.mouse('mousePressed', first[0], first[1]);
    for (const [x, y] of rest) {
      await new Promise((resolve) => setTimeout(resolve, stepMs));
      await this.mouse('mouseMoved', x, y);
    }
    const last = points[points.length - 1];
    await this.mouse('mouseReleased', last[0], last[1]);
  }

  // One finger: down at the first point, along the others, up at the last.
  async touchDrag(points, stepMs = 30) {
    const touch = ([x, y]) => [{x, y, id: 1, radiusX: 4, radiusY: 4, force: 1}];
    const [first, ...rest] = points;
    await this.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: touch(first)});
    for (const point of rest) {
      await new Promise((resolve) => setTimeout(resolve, stepMs));
      await this.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: touch(point)});
    }
    await this.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  }

  // The page as a phone's: touch events, and its size (portrait or landscape).
  async emulatePhone(width, height, scale = 2) {
    await this.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
    await this.send('Emulation.setDeviceMetricsOverride',
                    {width, height, deviceScaleFactor: scale, mobile: true});
  }

  // The page hidden or shown as a phone's browser does it when the player switches away: the
  // visibility the page reads changes and it is told.
  async setHidden(hidden) {
    await this.evaluate(`(() => {
      Object.defineProperty(document, 'hidden', {configurable: true, get: () => ${hidden}});
      Object.defineProperty(document, 'visibilityState', {configurable: true,
                            get: () => '${hidden ? 'hidden' : 'visible'}'});
      document.dispatchEvent(new Event('visibilitychange'));
    })()`);
  }

  // The page frozen (as a phone freezes a page in the background) or running again.
  async setFrozen(frozen) {
    await this.send('Page.setWebLifecycleState', {state: frozen ? 'frozen' : 'active'});
  }

  async screenshot(file) {
    const {data} = await this.send('Page.captureScreenshot', {format: 'png'});
    writeFileSync(file, Buffer.from(data, 'base64'));
  }
}
