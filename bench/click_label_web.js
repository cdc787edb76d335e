#!/usr/bin/env node
// The click bench in the browser: click_label_bench under APPWRAP_DISPLAY=web,
// its button clicked CLICKS times through the DevTools protocol, one click
// after the label showed the last. Each click's time is measured in the
// page: the MutationObserver's time of the label's new text minus the click
// event's time stamp. Prints the median, the 95th percentile and the worst,
// and the same to the program's answer arriving in the page (the round trip
// through the socket and the program), then the program's own line (its
// hook's time).
// Usage: click_label_web.js PROGRAM [CLICKS]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { Page, startBrowser, stopBrowser, startProgram } = require('../tests/support/browser.js');

const percentile = (v, p) => {
  const s = [...v].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.floor(p * s.length))];
};

async function main() {
  const [program, count = '300'] = process.argv.slice(2);
  const clicks = Number(count);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'click-bench-'));
  const { child: browser, port } = await startBrowser(profile);
  const lines = [];
  let run;
  try {
    run = await startProgram([program, String(clicks)], { onOutput: (l) => lines.push(l) });
    const ended = new Promise((resolve) => run.child.on('exit', resolve));
    const page = await Page.connect(port);
    await page.open(run.address);
    await page.waitText('LABEL', 'ready');
    const { x, y } = await page.point('BUTTON:click me');
    await page.eval(`(() => {
      const label = document.querySelector('[data-kind="LABEL"]');
      const b = window.__bench = { clicks: [], arrived: [], shown: [], waiting: null };
      document.addEventListener('click', (e) => b.clicks.push(e.timeStamp), true);
      // When the program's message with the new text arrives, before the
      // page applies it.
      const receive = AW.receive;
      AW.receive = (data) => {
        const m = typeof data === 'string' && /"clicked (\\d+)"/.exec(data);
        if (m) b.arrived[m[1] - 1] = performance.now();
        receive(data);
      };
      new MutationObserver(() => {
        const m = /^clicked (\\d+)$/.exec(label.textContent);
        if (!m || b.shown[m[1] - 1] !== undefined) return;
        b.shown[m[1] - 1] = performance.now();
        if (b.waiting && b.waiting.n <= b.shown.length) b.waiting.resolve();
      }).observe(label, { childList: true, characterData: true, subtree: true });
      b.until = (n) => new Promise((resolve) => {
        if (b.shown.length >= n) return resolve();
        b.waiting = { n, resolve };
      });
    })()`);
    for (let i = 1; i <= clicks; i++) {
      await page.clickAt(x, y);
      await page.eval(`__bench.until(${i})`);
    }
    const ms = await page.eval(`__bench.shown.map((t, i) => t - __bench.clicks[i])`);
    const trip = await page.eval(`__bench.arrived.map((t, i) => t - __bench.clicks[i])`);
    await page.disconnect();
    await ended;
    console.log(`web: ${ms.length} clicks to the label shown in the page, median ` +
      `${percentile(ms, 0.5).toFixed(2)} ms, p95 ${percentile(ms, 0.95).toFixed(2)} ms, ` +
      `worst ${Math.max(...ms).toFixed(2)} ms`);
    console.log(`web: of which the click to the program's message arriving in the page, ` +
      `median ${percentile(trip, 0.5).toFixed(2)} ms, p95 ${percentile(trip, 0.95).toFixed(2)} ms`);
    for (const l of lines) console.log(`web ${l}`);
  } finally {
    if (run && run.child.exitCode === null) run.child.kill('SIGKILL');
    await stopBrowser(browser);
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((e) => {
  console.error(`click_label_web: ${e.message}`);
  process.exit(1);
});
