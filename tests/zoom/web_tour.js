#!/usr/bin/env node
// zoom.f's drawing area in the browser (APPWRAP_DISPLAY=web), worked as in
// the native zoom tour: the wheel zooms around the pointer, a drag pans
// without a click, Home and a double click return to the program's scale,
// a click gives its point in the view (points and views in hundredths, the
// same lines as natively); the page's canvas holds exactly the picture the
// program saves, with the readout shown over it only while the pointer is
// inside; a reload shows the picture again (the pointer outside until it
// moves); odd messages are ignored; closing the window ends it.
// Usage: web_tour.js PROGRAM PNG_PROBE SCREENSHOT_DIR (inside with-browser.sh)
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');

const [program, probe, shots] = process.argv.slice(2).map((a) => path.resolve(a));
const { Page, startProgram } = require(process.env.APPWRAP_BROWSER_JS);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const WAIT_MS = 10000;

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'zoom-tour-'));
fs.mkdirSync(shots, { recursive: true });
const lines = [];
let page;
let canvasAt; // the canvas's top left corner in the page

function fail(why) {
  throw new Error(why);
}

async function until(what, test) {
  const end = Date.now() + WAIT_MS;
  let last;
  for (;;) {
    last = await test();
    if (last === true) return;
    if (Date.now() > end) fail(`${what}: ${last}`);
    await sleep(50);
  }
}

const input = (e) => page.client.Input.dispatchMouseEvent(e);
const where = (x, y) => ({ x: canvasAt.x + x + 0.5, y: canvasAt.y + y + 0.5 });
const move = (x, y, buttons = 0) =>
  input({ type: 'mouseMoved', ...where(x, y), button: buttons ? 'left' : 'none', buttons });
const press = (x, y, count = 1) =>
  input({ type: 'mousePressed', ...where(x, y), button: 'left', buttons: 1, clickCount: count });
const release = (x, y, count = 1) =>
  input({ type: 'mouseReleased', ...where(x, y), button: 'left', buttons: 0, clickCount: count });
// One notch: deltaY -100 turns the wheel away from the user.
const wheel = (x, y, deltaY) =>
  input({ type: 'mouseWheel', ...where(x, y), deltaX: 0, deltaY });

// The canvas's pixel (x, y) as "R G B".
const pixel = (x, y) =>
  page.eval(`Array.from(document.querySelector('[data-kind=DRAWING] canvas')` +
    `.getContext('2d').getImageData(${x}, ${y}, 1, 1).data.slice(0, 3)).join(' ')`);
async function showing(x, y, rgb) {
  await until(`pixel (${x}, ${y}) of the canvas`, async () => {
    const p = await pixel(x, y);
    return p === rgb || `shows ${p}, expected ${rgb}`;
  });
}

// The canvas's pixels saved as a PNG file.
async function canvasPng(file) {
  const url = await page.eval(
    `document.querySelector('[data-kind=DRAWING] canvas').toDataURL('image/png')`);
  fs.writeFileSync(file, Buffer.from(url.replace(/^data:image\/png;base64,/, ''), 'base64'));
}
const probed = (...args) => execFileSync(probe, args, { encoding: 'utf8' }).trim();
// The canvas holds zoom.png's pixels (waits for the last picture to paint).
async function canvasIsSaved(when) {
  const file = path.join(scratch, 'canvas.png');
  await until(`${when}: the canvas against zoom.png`, async () => {
    await canvasPng(file);
    const n = probed(file, 'differ', path.join(scratch, 'zoom.png'), '0', '0');
    return n === '0' || `${n} pixels differ`;
  });
}

const readout = () =>
  page.eval(`(() => { const r = document.querySelector('[data-kind=DRAWING] .aw-readout');` +
    ` return r && !r.hidden ? r.textContent : ''; })()`);

let clicks = 0;
// A click at (x, y) of the area, and the line its hook prints.
async function click(x, y, line) {
  await move(x, y);
  await press(x, y);
  await release(x, y);
  await clicked(line);
}
async function clicked(line) {
  clicks += 1;
  await until(`click ${clicks}`, async () => {
    const points = lines.filter((l) => l.startsWith('point'));
    if (points.length > clicks) fail(`${points.length} clicks, expected ${clicks}`);
    if (points.length < clicks) return `no line for it (${points.length} so far)`;
    return points[clicks - 1] === line || fail(`click ${clicks} printed '${points[clicks - 1]}'`);
  });
}

async function main() {
  process.chdir(scratch); // where the program saves zoom.png
  const run = await startProgram([program], {
    env: { GFORTRAN_UNBUFFERED_PRECONNECTED: 'y' },
    onOutput: (l) => lines.push(l),
  });
  try {
    page = await Page.connect();
    await page.open(run.address);
    const box = (await page.wait('DRAWING')).box;
    canvasAt = { x: box.x, y: box.y };
    await until('the program shown', async () => lines.includes('shown') || 'no "shown" yet');
    await showing(225, 140, '255 0 0');
    await page.shot(path.join(shots, 'web_zoom_start.png'));

    // The program's scale: 0..30 by 0..24, 10 pixels a unit.
    await click(225, 140, 'point  1500  1200 view     0  3000     0  2400 0');
    await canvasIsSaved('at the program\'s scale');
    // One notch away at (10, 16): 1.25 times nearer, (10, 16) still under
    // the pointer; the box's right end from column 275 to 300.
    await move(175, 100);
    await wheel(175, 100, -100);
    await showing(295, 140, '255 0 0');
    await click(175, 100, 'point  1000  1600 view   200  2600   320  2240 0');
    await click(225, 140, 'point  1400  1280 view   200  2600   320  2240 0');
    // A drag of 60 right and 30 up: the view 4.8 left and 2.4 down; no click.
    await move(225, 140);
    await press(225, 140);
    await move(255, 125, 1);
    await move(285, 110, 1);
    await release(285, 110);
    await showing(200, 140, '255 255 255');
    await click(225, 140, 'point   920  1040 view  -280  2120    80  2000 0');

    // The readout over the picture while the pointer is inside: the canvas
    // (and the PNG) without it.
    await until('the readout', async () => {
      const r = await readout();
      return r === 'x = 9.2  y = 10.4' || `shows '${r}'`;
    });
    await canvasIsSaved('with the readout shown');
    await page.shot(path.join(shots, 'web_zoom_readout.png'));
    // The pointer leaves the area: no readout.
    await input({ type: 'mouseMoved', x: canvasAt.x - 5, y: canvasAt.y - 5, button: 'none' });
    await until('the readout gone', async () => (await readout()) === '' || 'still shown');

    // Home (the area has the focus from the clicks): the program's scale.
    await move(225, 140);
    await page.key('Home');
    await showing(170, 140, '255 255 255');
    await click(225, 140, 'point  1500  1200 view     0  3000     0  2400 0');
    // Out twice at once: the second picture, within a frame of the first,
    // still reaches the page once the program waits. Then a double click
    // (its first click is a click) returns.
    await Promise.all([wheel(225, 140, 100), wheel(225, 140, 100)]);
    await showing(185, 140, '255 255 255');
    await click(225, 140, 'point  1500  1200 view  -844  3844  -675  3075 0');
    await canvasIsSaved('zoomed out twice at once');
    await page.clickAt(where(225, 140).x, where(225, 140).y, 2);
    await clicked('point  1500  1200 view  -844  3844  -675  3075 0');
    await showing(185, 140, '255 0 0');
    await click(225, 140, 'point  1500  1200 view     0  3000     0  2400 0');

    // Messages for the area the page never sends: each ignored with one line
    // on standard error; the view stays, and the next click is answered.
    const id = await page.eval(`Number(document.querySelector('[data-kind=DRAWING]').dataset.id)`);
    const bad = [
      { t: 'mouse', id }, // no type
      { t: 'mouse', id, type: 'warp', x: 1, y: 1 },
      { t: 'mouse', id, type: 'down', x: 'left', y: 1 },
      { t: 'mouse', id, type: 'down', x: 1.5, y: 1 },
      { t: 'mouse', id, type: 'wheel', x: 1, y: 1 }, // no steps
      { t: 'mouse', id, type: 'wheel', x: 1, y: 1, steps: 1e300 },
      { t: 'key', id, key: 'End' },
      { t: 'key', id, key: 36 },
    ];
    await page.eval(`${JSON.stringify(bad)}.forEach((m) => AW.send(m))`);
    const ignored = () => run.errors().split('\n').filter((l) => /^apptoolkit: web page: /.test(l));
    await until('the odd messages reported', async () =>
      ignored().length >= bad.length || `${ignored().length} lines so far`);
    await click(225, 140, 'point  1500  1200 view     0  3000     0  2400 0');
    if (ignored().length !== bad.length)
      fail(`${ignored().length} lines for ${bad.length} odd messages: ${ignored().join(' | ')}`);

    // A reload: the page is sent the whole picture again.
    await page.reload();
    canvasAt = (await page.wait('DRAWING')).box;
    await canvasIsSaved('after a reload');
    // On the new page the pointer is outside until it moves in.
    if ((await readout()) !== '') fail(`a readout on the new page: '${await readout()}'`);
    await move(225, 140);
    await until('the readout on the new page', async () => {
      const r = await readout();
      return r === 'x = 15  y = 12' || `shows '${r}'`;
    });
    await page.shot(path.join(shots, 'web_zoom_reloaded.png'));

    await page.click('css:[data-kind=WINDOW] .aw-close');
    await until('the program ended', async () =>
      run.child.exitCode !== null || `still running, output: ${lines.slice(-1)}`);
    if (run.child.exitCode !== 0) fail(`exit status ${run.child.exitCode}`);
    if (lines[lines.length - 1] !== 'ended') fail(`the last line is '${lines[lines.length - 1]}'`);
    const others = run.errors().split('\n')
      .filter((l) => l && !/^(appwrap: open http|apptoolkit: web page: )/.test(l));
    if (others.length) fail(`standard error: ${others.join(' | ')}`);
  } finally {
    if (run.child.exitCode === null) run.child.kill();
    if (page) await page.disconnect();
  }
  console.log('web zoom tour passed');
}

main().catch((e) => {
  console.error(`FAIL: ${e.message}`);
  console.error(`program output:\n${lines.join('\n')}`);
  process.exit(1);
});
