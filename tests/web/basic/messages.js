// The page's messages checked: each bad message of the table, sent over a
// raw socket to the basic controls program, is ignored with exactly one
// line on its standard error saying why, and the program still answers (a
// click on its button comes back as the label's new text). Then a few
// thousand random malformed messages, with clicks among them that must all
// arrive, and Ctrl+Q, after which the page is told that the program ended.
//   node messages.js ADDRESS STDERR_FILE WS_MODULE
'use strict';
const fs = require('fs');
const [address, stderrFile, wsModule] = process.argv.slice(2);
const WebSocket = require(wsModule);

const url = new URL(address);
const socket = new WebSocket(`ws://${url.host}/ws?token=${url.searchParams.get('token')}`,
                             {origin: `http://${url.host}`});
const inbox = [];
let waiting = null;
socket.on('message', (data, binary) => {
  if (binary) return;
  inbox.push(JSON.parse(data.toString()));
  if (waiting) waiting();
});

function fail(why) {
  console.error('FAIL: ' + why);
  process.exit(1);
}

// The next message from the program that test() accepts, within 5 s.
async function expect(test, what) {
  const deadline = Date.now() + 5000;
  for (;;) {
    const at = inbox.findIndex(test);
    if (at >= 0) return inbox.splice(at, 1)[0];
    if (Date.now() > deadline) fail('no ' + what + ' from the program');
    await new Promise((resolve) => { waiting = resolve; setTimeout(resolve, 50); });
    waiting = null;
  }
}

function stderrLines() {
  return fs.readFileSync(stderrFile, 'utf8').split('\n').filter((line) => line !== '');
}

let presses = 0;
let ids;
// A click on the button; its action sets the label to "pressed N".
async function probe() {
  presses += 1;
  socket.send(JSON.stringify({t: 'click', id: ids.BUTTON}));
  const text = 'pressed ' + presses;
  await expect((m) => m.t === 'update' && m.control.id === ids.LABEL && m.control.text === text,
               'label "' + text + '"');
}

socket.on('open', async () => {
  const state = await expect((m) => m.t === 'state', 'state');
  const win = state.windows[0];
  ids = {WINDOW: win.id};
  for (const c of win.children) ids[c.kind] = c.id;
  const item = (text) => win.menus.flatMap((m) => m.items).find((i) => i.text === text).id;
  const nothing = 8; // no record is kept at so low an address
  const deep = '['.repeat(100000) + ']'.repeat(100000);
  // [message, words the one line on standard error must hold]
  const cases = [
    ['{"t":"click",', 'no JSON object'],
    ['[1,2,3]', 'no JSON object'],
    ['"click"', 'no JSON object'],
    ['', 'no JSON object'],
    [deep, 'no JSON object'],
    ['{"t":"click","id":1}\u0000', 'no JSON object'],
    ['{"id":5}', 'without a text "t"'],
    ['{"t":7,"id":5}', 'without a text "t"'],
    ['{"t":"explode","id":5}', 'unknown type "explode"'],
    ['{"t":"click"}', '"id" is missing'],
    [{t: 'click', id: 'abc'}, 'names no live record'],
    [{t: 'click', id: nothing}, 'names no live record'],
    [{t: 'click', id: -ids.BUTTON}, 'names no live record'],
    [{t: 'click', id: ids.BUTTON + 0.5}, 'names no live record'],
    ['{"t":"click","id":1e300}', 'names no live record'],
    ['{"t":"click","id":18446744073709551616}', 'names no live record'],
    [{t: 'click', id: ids.BUTTON + 4}, 'names no live record'],
    [{t: 'click', id: ids.LABEL}, 'takes no messages'],
    [{t: 'click', id: ids.PROGRESS_BAR}, 'takes no messages'],
    [{t: 'text', id: ids.BUTTON, text: 'x'}, 'a button takes "click"'],
    [{t: 'text', id: ids.TEXT_BOX}, '"text" is missing'],
    [{t: 'text', id: ids.TEXT_BOX, text: 5}, '"text" is no text'],
    [{t: 'text', id: ids.TEXT_BOX, text: 'x', enter: 1}, '"enter" is not true or false'],
    [{t: 'value', id: ids.CHECK_BOX, value: 7}, 'value is 0 or 1'],
    [{t: 'value', id: ids.CHECK_BOX, value: '1'}, '"value" is no whole number'],
    [{t: 'value', id: ids.SLIDER, value: 11}, 'outside the slider'],
    [{t: 'value', id: ids.SLIDER, value: 2.5}, '"value" is no whole number'],
    [{t: 'value', id: ids.LIST_BOX, value: 4}, 'no such line'],
    [{t: 'value', id: ids.LIST_BOX, value: -2}, 'no such line'],
    [{t: 'key', id: ids.LIST_BOX, key: 3}, 'key -1 (Up) or 1 (Down)'],
    [{t: 'scroll', id: ids.LIST_BOX}, '"v_pos" is missing'],
    [{t: 'key', id: ids.WINDOW, key: 113, ctrl: true, alt: false}, '"shift" is missing'],
    [{t: 'click', id: ids.WINDOW}, 'a window takes "close" and "key"'],
    [{t: 'click', id: item('About')}, 'a menu item takes "menu"'],
    [{t: 'answer', dialog: 1, button: 'ok'}, 'not the dialog waiting'],
    [{t: 'answer', button: 'ok'}, '"dialog" is missing'],
  ];
  for (const [message, words] of cases) {
    const text = typeof message === 'string' ? message : JSON.stringify(message);
    const before = stderrLines();
    socket.send(text);
    await probe();
    const added = stderrLines().slice(before.length);
    const shown = text.length > 60 ? text.slice(0, 60) + '...' : text;
    if (added.length !== 1) fail(`${shown}: ${added.length} lines on standard error: ${added}`);
    if (!added[0].includes(words)) fail(`${shown}: "${added[0]}" does not say "${words}"`);
  }
  console.log(`${cases.length} bad messages: one line each`);

  // Random malformed messages, none of which names a record that takes
  // it: each is one line, and the clicks among them all arrive.
  let seed = 12345;
  const random = (n) => { seed = (seed * 1103515245 + 12345) % 2147483648; return seed % n; };
  const types = ['click', 'menu', 'text', 'value', 'close', 'key', 'mouse', 'scroll', 'cell',
                 'answer', 'nonsense', 7, null];
  const values = [() => random(2 ** 31), () => 'text', () => -random(1000), () => random(1000) / 7,
                  () => null, () => [1, 2], () => ({id: 1}), () => ids.LABEL];
  const before = stderrLines().length;
  const count = 3000;
  for (let i = 0; i < count; i++) {
    let text;
    if (random(3) === 0) {
      // a valid click cut short somewhere inside: never JSON
      const whole = JSON.stringify({t: 'click', id: ids.BUTTON, pad: 'x'.repeat(random(40))});
      text = whole.slice(0, 1 + random(whole.length - 1));
    } else {
      const m = {t: types[random(types.length)]};
      if (m.t === 'answer') m.dialog = random(5); // no dialog is open
      else m.id = values[random(values.length)]();
      m.value = values[random(values.length)]();
      text = JSON.stringify(m);
    }
    socket.send(text);
    if (i % 100 === 99) await probe();
  }
  const added = stderrLines().length - before;
  if (added !== count) fail(`${count} random messages gave ${added} lines on standard error`);
  console.log(`${count} random messages: one line each, ${presses} clicks all taken`);

  socket.send(JSON.stringify({t: 'key', id: ids.WINDOW, key: 113, ctrl: true, shift: false,
                              alt: false}));
  await expect((m) => m.t === 'end', 'end');
  socket.on('close', (code) => {
    if (code !== 1001) fail('the socket closed with ' + code + ', not 1001');
    process.exit(0);
  });
});
socket.on('error', (e) => fail('socket: ' + e.message));
