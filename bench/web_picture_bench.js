#!/usr/bin/env node
// The web picture bench: web_picture_bench (a 512 by 512 image redrawn by a
// 33 ms timer) shown in a headless Chromium; counts in the page, over ten
// seconds after two of warming up, the frames painted with a new picture,
// the pictures, their bytes, the program's paint and encode time, the time
// from sent to arrived and from arrived to painted.
// Usage: web_picture_bench.js PROGRAM BROWSER_JS
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');

const [program, browserJs] = process.argv.slice(2);
const { Page, startProgram, startBrowser, stopBrowser } = require(path.resolve(browserJs));
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const WARM_S = 2;
const COUNT_S = 10;

async function main() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'picture-bench-'));
  let browser = null;
  let run = null;
  try {
    browser = await startBrowser(profile);
    run = await startProgram([program, String(WARM_S + COUNT_S + 3)], {
      onOutput: (line) => console.log(line),
    });
    const page = await Page.connect(browser.port);
    await page.open(run.address);
    await page.wait('DRAWING');
    const stats = () => page.eval('Object.assign({}, AW.pictureStats)');
    await sleep(WARM_S * 1000);
    const a = await stats();
    await sleep(COUNT_S * 1000);
    const b = await stats();
    const n = b.pictures - a.pictures;
    const frames = b.frames - a.frames;
    const per = (k, count) => (count ? (b[k] - a[k]) / count : 0);
    console.log(`web picture bench: ${(frames / COUNT_S).toFixed(1)} frames a second shown ` +
      `with a new picture, of ${(n / COUNT_S).toFixed(1)} pictures a second sent (each ` +
      `redraw's clearing and its image), over ${COUNT_S} s`);
    console.log(`web picture bench: a frame shown ${(per('bytes', frames) / 1024).toFixed(1)} ` +
      `KiB, ${per('programMs', frames).toFixed(2)} ms painted and encoded by the program; ` +
      `a picture ${per('transitMs', n).toFixed(2)} ms from sent to arrived, ` +
      `${per('paintMs', n).toFixed(2)} ms from arrived to painted`);
    await page.disconnect();
    await new Promise((resolve) => run.child.on('exit', resolve));
  } finally {
    if (run && run.child.exitCode === null) run.child.kill();
    if (browser) {
      const gone = new Promise((resolve) => browser.child.on('exit', resolve));
      stopBrowser(browser.child);
      await Promise.race([gone, sleep(5000)]);
    }
    // The browser may still write its profile while it stops.
    fs.rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  }
}

main().catch((e) => {
  console.error(`web picture bench: ${e.message}`);
  process.exit(1);
});
