#!/usr/bin/env node
// Drives a headless Chromium through its DevTools protocol, as a user would:
// waits for an element, clicks it, types, presses keys, chooses a list
// box's line, reads texts, saves screenshots, reloads or closes the page.
// As a module (require) it gives the same steps to a node script; as a
// command each call connects to the running browser, does one step and
// leaves (tests/support/browser.sh starts the browser and calls these):
//   browser.js flags PROFILE         the browser's command line, one word a line
//   browser.js open URL              shows URL in the page (a new page if none)
//   browser.js wait QUERY            waits until QUERY shows
//   browser.js gone QUERY            waits until nothing shows for QUERY
//   browser.js wait-text QUERY TEXT  waits until QUERY's text is TEXT
//   browser.js click QUERY [DX DY]   a left click at its centre (or DX,DY from its
//                                    top-left corner, -DX,-DY from the far edges
//                                    of its client area, inside its scroll bars)
//   browser.js double QUERY          a double click at its centre
//   browser.js choose QUERY ROW      a click on the ROW-th line (from 1) of a list:
//                                    a select's options, else its [data-row] parts
//   browser.js type TEXT             types TEXT, one key a character
//   browser.js key COMBO...          presses keys: Return, Escape, ctrl+a, shift+Home...
//   browser.js text QUERY            prints its text (a text box's: its value)
//   browser.js count QUERY           prints how many elements show for QUERY
//   browser.js shot FILE [QUERY [MARGIN]]  saves a PNG of the page (or of the
//                                    element, with MARGIN pixels of the page around it)
//   browser.js reload                reloads the page, waits until it has loaded
//   browser.js close                 closes the page
//   browser.js eval EXPRESSION       prints the JSON of its value in the page
// A QUERY is KIND or KIND:TEXT (a control by the page's data-kind, showing
// that text as a whole or as one of its parts), #H (the control whose
// data-id is H), css:SELECTOR, or any other TEXT (the innermost element
// showing it); "A >> B" looks for B inside A. Texts are compared with runs
// of blanks made one space.
// The browser's DevTools port is APPWRAP_BROWSER_PORT; every wait is bounded
// by APPWRAP_BROWSER_WAIT seconds (default 10).
'use strict';
const fs = require('fs');
const path = require('path');
const { spawn } = require('child_process');
const CDP = require('chrome-remote-interface');

const POLL_MS = 50;

// The browser to run: APPWRAP_CHROMIUM, else chromium on PATH. Debian's
// /usr/bin/chromium is a shell script that does not exec the browser, so a
// caller stops the whole process group it starts.
function chromiumPath() {
  if (process.env.APPWRAP_CHROMIUM) return process.env.APPWRAP_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const file = path.join(dir, name);
      try {
        fs.accessSync(file, fs.constants.X_OK);
        return file;
      } catch (e) {
        // not here
      }
    }
  }
  throw new Error('no chromium on PATH: install it or set APPWRAP_CHROMIUM');
}

// The command line of a headless browser with a fresh profile in PROFILE
// that takes no network of its own and writes its DevTools port into
// PROFILE/DevToolsActivePort. Root cannot run the browser's sandbox.
function chromiumCommand(profile) {
  const args = [
    chromiumPath(), '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--no-default-browser-check', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--disable-extensions',
    '--disable-features=Translate,MediaRouter', '--window-size=1024,768',
    '--font-render-hinting=none', '--remote-debugging-port=0', `--user-data-dir=${profile}`,
    'about:blank',
  ];
  if (process.getuid && process.getuid() === 0) args.splice(1, 0, '--no-sandbox');
  return args;
}

function waitSeconds() {
  const s = Number(process.env.APPWRAP_BROWSER_WAIT || 10);
  return s > 0 ? s : 10;
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Runs in the page: the elements QUERY finds, the first one first. Kept
// free of closures, since its source is sent to the page.
function pageFind(query) {
  const norm = (s) => (s || '').replace(/\s+/g, ' ').trim();
  const shown = (el) => {
    if (!el.getClientRects().length) return false;
    const st = getComputedStyle(el);
    return st.visibility !== 'hidden' && st.display !== 'none';
  };
  const label = (el) =>
    el.tagName === 'INPUT' || el.tagName === 'TEXTAREA' ? el.value : el.innerText;
  // Its text is TEXT, or the text of one of its shown parts is (a menu
  // item's name beside its shortcut).
  const shows = (el, text) =>
    norm(label(el)) === text ||
    [...el.querySelectorAll('*')].some((p) => norm(label(p)) === text && shown(p));
  let found = [document];
  for (const part of query.split(' >> ')) {
    let m;
    let sel = '*';
    let text = null;
    let innermost = false;
    if ((m = /^([A-Z][A-Z_]*)(?::([\s\S]*))?$/.exec(part))) {
      sel = `[data-kind="${m[1]}"]`;
      text = m[2] === undefined ? null : m[2];
    } else if ((m = /^#(\d+)$/.exec(part))) {
      sel = `[data-id="${m[1]}"]`;
    } else if (part.startsWith('css:')) {
      sel = part.slice(4);
    } else {
      text = part;
      innermost = true;
    }
    const out = [];
    for (const scope of found)
      for (const el of scope.querySelectorAll(sel))
        if (shown(el) && !out.includes(el) && (text === null || shows(el, norm(text))))
          out.push(el);
    // Text alone: the innermost of nested matches (a button, not its row).
    found = innermost ? out.filter((el) => !out.some((o) => o !== el && el.contains(o))) : out;
  }
  return found.map((el) => ({ el, text: label(el) }));
}

// Runs in the page: where QUERY's first element (its ROW-th line) is, and
// at (DX, DY) from its top-left corner (from the far edges of its client
// area for offsets below 0; its centre when not given) what a click would land on if not on
// it (a dialog over it, say).
function pageLocate(find, query, row, dx, dy) {
  const found = find(query);
  if (!found.length) return { count: 0 };
  const { el, text } = found[0];
  let target = el;
  if (row !== null) {
    let rows = el.tagName === 'SELECT' ? [...el.options] : [...el.querySelectorAll('[data-row]')];
    if (!rows.length) rows = [...el.querySelectorAll('li, option, [role=option]')];
    if (row < 1 || row > rows.length) return { count: found.length, rows: rows.length };
    target = rows[row - 1];
  }
  target.scrollIntoView({ block: 'nearest', inline: 'nearest' });
  const r = target.getBoundingClientRect();
  // An offset below 0 counts from the far edge of what it shows, inside
  // its borders and scroll bars.
  const at = (d, size, inner) => (d === null ? size / 2 : d < 0 ? inner + d : d);
  const x = r.left + at(dx, r.width, target.clientLeft + (target.clientWidth || r.width));
  const y = r.top + at(dy, r.height, target.clientTop + (target.clientHeight || r.height));
  const hit = document.elementFromPoint(x, y);
  let covered = '';
  // A list's line may hit the list itself (a select's options do).
  if (!hit) covered = 'nothing';
  else if (!(el === hit || el.contains(hit) || (target !== el && hit === el))) {
    const d = hit.closest('[data-kind]');
    covered = `<${hit.tagName.toLowerCase()}${hit.id ? '#' + hit.id : ''}>` +
      (d ? ` of ${d.dataset.kind} ${d.dataset.id || ''}` : '');
  }
  return {
    count: found.length, text, x, y, w: r.width, h: r.height, covered,
    box: { x: r.left, y: r.top, w: r.width, h: r.height },
    disabled: !!(el.disabled || el.closest('[disabled], [aria-disabled=true], .aw-disabled')),
  };
}

// The named keys, as the page's key events carry them.
const KEYS = {
  Return: ['Enter', 'Enter', 13, '\r'], Enter: ['Enter', 'Enter', 13, '\r'],
  Escape: ['Escape', 'Escape', 27], BackSpace: ['Backspace', 'Backspace', 8],
  Tab: ['Tab', 'Tab', 9], Delete: ['Delete', 'Delete', 46], Home: ['Home', 'Home', 36],
  End: ['End', 'End', 35], Left: ['ArrowLeft', 'ArrowLeft', 37], Up: ['ArrowUp', 'ArrowUp', 38],
  Right: ['ArrowRight', 'ArrowRight', 39], Down: ['ArrowDown', 'ArrowDown', 40],
  Prior: ['PageUp', 'PageUp', 33], Next: ['PageDown', 'PageDown', 34],
  space: [' ', 'Space', 32, ' '],
};
for (let i = 1; i <= 12; i++) KEYS[`F${i}`] = [`F${i}`, `F${i}`, 111 + i];
const MODIFIERS = { alt: 1, ctrl: 2, control: 2, meta: 4, super: 4, shift: 8 };

// The key event of COMBO ("ctrl+shift+a", "Return", "x").
function keyEvent(combo) {
  const parts = combo.split('+');
  const name = parts.pop();
  let modifiers = 0;
  for (const m of parts) {
    const bit = MODIFIERS[m.toLowerCase()];
    if (!bit) throw new Error(`unknown modifier '${m}' in '${combo}'`);
    modifiers |= bit;
  }
  const shift = (modifiers & 8) !== 0;
  let key, code, vk, text;
  if (KEYS[name]) {
    [key, code, vk, text] = KEYS[name];
  } else if (/^[a-zA-Z]$/.test(name)) {
    const upper = name.toUpperCase();
    key = shift || name === upper ? upper : name.toLowerCase();
    code = `Key${upper}`;
    vk = upper.charCodeAt(0);
    text = key;
  } else if (/^[0-9]$/.test(name)) {
    [key, code, vk, text] = [name, `Digit${name}`, name.charCodeAt(0), name];
  } else if ([...name].length === 1) {
    [key, code, vk, text] = [name, '', 0, name];
  } else {
    throw new Error(`unknown key '${name}'`);
  }
  // A key with Ctrl, Alt or Meta types nothing.
  if (modifiers & 7) text = undefined;
  return { key, code, windowsVirtualKeyCode: vk, nativeVirtualKeyCode: vk, modifiers, text };
}

// One page of the browser, through one DevTools connection.
class Page {
  constructor(client, port) {
    this.client = client;
    this.port = port;
  }

  // Connects to the first page of the browser on PORT (a new one if none).
  static async connect(port = Number(process.env.APPWRAP_BROWSER_PORT)) {
    if (!port) throw new Error('APPWRAP_BROWSER_PORT is not set: start the browser first');
    let targets = (await CDP.List({ port })).filter((t) => t.type === 'page');
    if (!targets.length) {
      await CDP.New({ port, url: 'about:blank' });
      targets = (await CDP.List({ port })).filter((t) => t.type === 'page');
    }
    const client = await CDP({ port, target: targets[0] });
    await client.Page.enable();
    return new Page(client, port);
  }

  async disconnect() {
    await this.client.close();
  }

  // The value of EXPRESSION in the page; a thrown error is thrown here.
  async eval(expression) {
    const r = await this.client.Runtime.evaluate({
      expression, returnByValue: true, awaitPromise: true,
    });
    if (r.exceptionDetails) {
      const d = r.exceptionDetails;
      throw new Error(`in the page: ${(d.exception && d.exception.description) || d.text}`);
    }
    return r.result.value;
  }

  // Where QUERY is now (pageLocate's answer), { count: 0 } if nowhere.
  async locate(query, { row = null, dx = null, dy = null } = {}) {
    const num = (v) => (v === null || v === undefined ? 'null' : Number(v));
    const call = `(${pageLocate})(${pageFind}, ${JSON.stringify(query)}, ` +
      `${num(row)}, ${num(dx)}, ${num(dy)})`;
    try {
      return await this.eval(call);
    } catch (e) {
      // A page being replaced (a reload) answers nothing for a moment.
      if (/context|navigat|Cannot find/i.test(e.message)) return { count: 0 };
      throw e;
    }
  }

  // Waits until QUERY shows (with ROW: until the list has that line); gives
  // what locate() told.
  async wait(query, { row, dx, dy, seconds = waitSeconds() } = {}) {
    const end = Date.now() + seconds * 1000;
    let r;
    for (;;) {
      r = await this.locate(query, { row, dx, dy });
      if (r.count && r.rows === undefined) return r;
      if (Date.now() > end) break;
      await sleep(POLL_MS);
    }
    if (r.count) throw new Error(`'${query}' has ${r.rows} lines, not a line ${row}`);
    throw new Error(`'${query}' did not show within ${seconds}s`);
  }

  // Waits until nothing shows for QUERY.
  async gone(query, seconds = waitSeconds()) {
    const end = Date.now() + seconds * 1000;
    while ((await this.locate(query)).count) {
      if (Date.now() > end) throw new Error(`'${query}' still shows after ${seconds}s`);
      await sleep(POLL_MS);
    }
  }

  // Waits until the text of QUERY is TEXT (blanks collapsed); gives it.
  async waitText(query, text, seconds = waitSeconds()) {
    const norm = (s) => (s || '').replace(/\s+/g, ' ').trim();
    const end = Date.now() + seconds * 1000;
    let last;
    for (;;) {
      const r = await this.locate(query);
      if (r.count) {
        last = r.text;
        if (norm(last) === norm(text)) return last;
      }
      if (Date.now() > end)
        throw new Error(`'${query}' shows '${last}', not '${text}', after ${seconds}s`);
      await sleep(POLL_MS);
    }
  }

  // The point a click on QUERY (its ROW-th line) lands on, once it is
  // enabled and nothing is drawn over it there.
  async point(query, { row, dx, dy } = {}) {
    const end = Date.now() + waitSeconds() * 1000;
    for (;;) {
      const r = await this.wait(query, { row, dx, dy });
      if (!r.covered && !r.disabled) return { x: r.x, y: r.y };
      if (Date.now() > end)
        throw new Error(`'${query}' is ${r.disabled ? 'disabled' : `covered by ${r.covered}`}`);
      await sleep(POLL_MS);
    }
  }

  async mouse(type, x, y, clickCount = 1) {
    await this.client.Input.dispatchMouseEvent({
      type, x, y, button: type === 'mouseMoved' ? 'none' : 'left',
      buttons: type === 'mousePressed' ? 1 : 0, clickCount,
    });
  }

  async clickAt(x, y, times = 1) {
    await this.mouse('mouseMoved', x, y);
    for (let n = 1; n <= times; n++) {
      await this.mouse('mousePressed', x, y, n);
      await this.mouse('mouseReleased', x, y, n);
    }
  }

  // A left click on QUERY, at its centre or at (DX, DY) from its corner.
  async click(query, dx, dy) {
    const { x, y } = await this.point(query, { dx, dy });
    await this.clickAt(x, y);
  }

  async double(query) {
    const { x, y } = await this.point(query);
    await this.clickAt(x, y, 2);
  }

  // A click on the ROW-th line (from 1) of the list QUERY.
  async choose(query, row) {
    const { x, y } = await this.point(query, { row: Number(row) });
    await this.clickAt(x, y);
  }

  async key(combo) {
    const e = keyEvent(combo);
    await this.client.Input.dispatchKeyEvent({
      type: e.text === undefined ? 'rawKeyDown' : 'keyDown', ...e, unmodifiedText: e.text,
    });
    await this.client.Input.dispatchKeyEvent({ type: 'keyUp', ...e, text: undefined });
  }

  // Types TEXT into whatever has the focus, one key event a character.
  async type(text) {
    for (const ch of text) await this.key(ch === ' ' ? 'space' : ch);
  }

  async text(query) {
    return (await this.wait(query)).text;
  }

  async count(query) {
    return (await this.locate(query)).count || 0;
  }

  // Saves a PNG of the page, or of QUERY's element with MARGIN pixels of
  // the page around it.
  async shot(file, query, margin = 0) {
    const opts = { format: 'png' };
    if (query) {
      const { box } = await this.wait(query);
      const m = Number(margin);
      const x = Math.max(0, box.x - m), y = Math.max(0, box.y - m);
      opts.clip = { x, y, width: box.x + box.w + m - x, height: box.y + box.h + m - y, scale: 1 };
    }
    const { data } = await this.client.Page.captureScreenshot(opts);
    fs.writeFileSync(file, Buffer.from(data, 'base64'));
  }

  // Runs ACTION and waits until the page it brings has loaded.
  async loaded(action) {
    const load = this.client.Page.loadEventFired();
    await action();
    let timer;
    const late = new Promise((resolve, reject) => {
      timer = setTimeout(
        () => reject(new Error(`the page did not load within ${waitSeconds()}s`)),
        waitSeconds() * 1000);
    });
    try {
      await Promise.race([load, late]);
    } finally {
      clearTimeout(timer);
    }
  }

  async open(url) {
    await this.loaded(() => this.client.Page.navigate({ url }));
  }

  async reload() {
    await this.loaded(() => this.client.Page.reload({ ignoreCache: true }));
  }

  // Closes the page as a user closes its tab (its unload runs).
  async close() {
    const { targetInfo } = await this.client.Target.getTargetInfo();
    await this.client.Page.close();
    const end = Date.now() + waitSeconds() * 1000;
    while ((await CDP.List({ port: this.port })).some((t) => t.id === targetInfo.targetId)) {
      if (Date.now() > end) throw new Error('the page did not close');
      await sleep(POLL_MS);
    }
  }
}

// Starts PROGRAM (an argv array) under APPWRAP_DISPLAY=web (or DISPLAY_VALUE)
// and resolves with { child, address } once its standard error has given
// the address to open. Its standard output goes to onOutput line by line.
function startProgram(argv, { display = 'web', env = {}, onOutput, seconds = waitSeconds() } = {}) {
  return new Promise((resolve, reject) => {
    const child = spawn(argv[0], argv.slice(1), {
      env: { ...process.env, ...env, APPWRAP_DISPLAY: display },
      stdio: ['ignore', 'pipe', 'pipe'],
    });
    let errors = '';
    let out = '';
    const timer = setTimeout(() => {
      child.kill();
      reject(new Error(`no address on standard error within ${seconds}s: ${errors}`));
    }, seconds * 1000);
    child.stdout.on('data', (d) => {
      out += d;
      let i;
      while ((i = out.indexOf('\n')) >= 0) {
        if (onOutput) onOutput(out.slice(0, i));
        out = out.slice(i + 1);
      }
    });
    child.stderr.on('data', (d) => {
      errors += d;
      const m = /(http:\/\/127\.0\.0\.1:\d+\/\?token=[^\s]+)/.exec(errors);
      if (m) {
        clearTimeout(timer);
        resolve({ child, address: m[1], errors: () => errors });
      }
    });
    child.on('error', (e) => {
      clearTimeout(timer);
      reject(e);
    });
    child.on('exit', (code) => {
      clearTimeout(timer);
      reject(new Error(`${argv[0]} ended (${code}) before giving its address: ${errors}`));
    });
  });
}

// Starts a headless browser in its own process group, profile in PROFILE;
// resolves with { child, port } once it listens. Stop it with stopBrowser.
function startBrowser(profile, seconds = waitSeconds()) {
  const [file, ...args] = chromiumCommand(profile);
  const child = spawn(file, args, { stdio: 'ignore', detached: true });
  const portFile = path.join(profile, 'DevToolsActivePort');
  return (async () => {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      try {
        const port = Number(fs.readFileSync(portFile, 'utf8').split('\n')[0]);
        if (port) return { child, port };
      } catch (e) {
        // not written yet
      }
      if (child.exitCode !== null || Date.now() > end) {
        await stopBrowser(child);
        throw new Error(`the browser did not start within ${seconds}s`);
      }
      await sleep(POLL_MS);
    }
  })();
}

// Stops the browser's process group; resolves once its first process has
// ended (killed after 5 s of holding out).
function stopBrowser(child) {
  const signal = (name) => {
    try {
      process.kill(-child.pid, name);
    } catch (e) {
      // already gone
    }
  };
  if (child.exitCode !== null || child.signalCode !== null) return Promise.resolve();
  return new Promise((resolve) => {
    const late = setTimeout(() => signal('SIGKILL'), 5000);
    child.on('exit', () => {
      clearTimeout(late);
      resolve();
    });
    signal('SIGTERM');
  });
}

const COMMANDS = {
  flags: async (profile) => chromiumCommand(profile).join('\n'),
  open: (p, url) => p.open(url),
  wait: (p, q) => p.wait(q).then(() => undefined),
  gone: (p, q) => p.gone(q),
  'wait-text': (p, q, text) => p.waitText(q, text).then(() => undefined),
  click: (p, q, dx, dy) => p.click(q, dx, dy),
  double: (p, q) => p.double(q),
  choose: (p, q, row) => p.choose(q, row),
  type: (p, text) => p.type(text),
  key: async (p, ...combos) => {
    for (const c of combos) await p.key(c);
  },
  text: (p, q) => p.text(q),
  count: (p, q) => p.count(q).then(String),
  shot: (p, file, q, margin) => p.shot(file, q, margin),
  reload: (p) => p.reload(),
  close: (p) => p.close(),
  eval: (p, expression) => p.eval(expression).then((v) => JSON.stringify(v)),
};

async function main(argv) {
  const [name, ...args] = argv;
  const command = COMMANDS[name];
  if (!command) throw new Error(`usage: browser.js ${Object.keys(COMMANDS).join('|')} ...`);
  if (name === 'flags') return command(...args);
  const page = await Page.connect();
  try {
    return await command(page, ...args);
  } finally {
    await page.disconnect();
  }
}

if (require.main === module) {
  main(process.argv.slice(2)).then(
    (out) => {
      if (out !== undefined) process.stdout.write(`${out}\n`);
    },
    (e) => {
      process.stderr.write(`browser.js ${process.argv.slice(2).join(' ')}: ${e.message}\n`);
      process.exit(1);
    });
}

module.exports = { Page, startProgram, startBrowser, stopBrowser, chromiumCommand, keyEvent };
