// The socket's cases, against the echo server at the address given
// (http://127.0.0.1:PORT/?token=T): refused upgrades, one page at a time,
// frames the server must ignore, a storm of malformed messages with nothing
// lost, raw frames no client library would send. Exits 1 at the first fault.
'use strict';
const path = require('path');
const net = require('net');
const crypto = require('crypto');
const WebSocket = require(path.join(__dirname, 'node', 'node_modules', 'ws'));

const address = new URL(process.argv[2]);
const port = address.port;
const token = address.searchParams.get('token');
const origin = `http://127.0.0.1:${port}`;

function fail(message) {
  console.error(`FAIL: ${message}`);
  process.exit(1);
}
const wsUrl = (query) => `ws://127.0.0.1:${port}/ws${query}`;

// The HTTP status of an upgrade: 101 when it opened (then closed again).
function upgradeStatus(url, options) {
  return new Promise((resolve) => {
    const ws = new WebSocket(url, options);
    ws.on('open', () => { ws.terminate(); resolve(101); });
    ws.on('unexpected-response', (request, response) => { resolve(response.statusCode); request.destroy(); });
    ws.on('error', () => resolve('error'));
  });
}

// A page: an open socket whose messages are read in order.
class Page {
  constructor(name) { this.name = name; this.queue = []; this.waiters = []; this.closed = null; }
  open(originHeader = origin) {
    return new Promise((resolve, reject) => {
      this.ws = new WebSocket(wsUrl(`?token=${token}`), { origin: originHeader, maxPayload: 4 << 20 });
      this.ws.on('open', () => resolve(this));
      this.ws.on('error', reject);
      this.ws.on('message', (data, binary) => this.push(binary ? { binary: data } : JSON.parse(data)));
      this.ws.on('close', (code, reason) => {
        this.closed = { code, reason: reason.toString() };
        this.push({ closed: this.closed });
      });
    });
  }
  push(message) {
    const waiter = this.waiters.shift();
    if (waiter) waiter(message); else this.queue.push(message);
  }
  // The next message, or fail after ms.
  next(ms = 5000) {
    if (this.queue.length) return Promise.resolve(this.queue.shift());
    return new Promise((resolve) => {
      const timer = setTimeout(() => fail(`${this.name}: nothing arrived in ${ms} ms`), ms);
      this.waiters.push((message) => { clearTimeout(timer); resolve(message); });
    });
  }
  async expect(check, what) {
    const message = await this.next();
    if (!check(message)) fail(`${this.name}: expected ${what}, got ${JSON.stringify(message)}`);
    return message;
  }
}

// Sends text and returns the server's count of messages it has taken.
async function roundTrip(page, text) {
  page.ws.send(text);
  const reply = await page.expect((m) => m.t === 'got', 'a got');
  if (reply.head !== text.slice(0, 40)) fail(`${page.name}: echo of ${text} came back as ${reply.head}`);
  return reply.n;
}

async function refusedUpgrades() {
  const other = (n) => crypto.randomBytes(n).toString('hex').slice(0, n);
  const flipped = token.slice(0, -1) + (token.endsWith('0') ? '1' : '0');
  const cases = [
    ['no token', '', origin],
    ['empty token', '?token=', origin],
    ['same length, other token', `?token=${other(token.length)}`, origin],
    ['last digit differs', `?token=${flipped}`, origin],
    ['a prefix of the token', `?token=${token.slice(0, 32)}`, origin],
    ['the token and more', `?token=${token}0`, origin],
    ['upper case', `?token=${token.toUpperCase()}`, origin],
    ['another name', `?tok=${token}`, origin],
    ['no Origin', `?token=${token}`, undefined],
    ['another site', `?token=${token}`, 'http://example.com'],
    ['another port', `?token=${token}`, `http://127.0.0.1:${Number(port) + 1}`],
    ['https', `?token=${token}`, `https://127.0.0.1:${port}`],
    ['a trailing slash', `?token=${token}`, `${origin}/`],
    ['null', `?token=${token}`, 'null'],
  ];
  for (const [what, query, originHeader] of cases) {
    const status = await upgradeStatus(wsUrl(query), originHeader ? { origin: originHeader } : {});
    if (status !== 403) fail(`upgrade with ${what}: ${status}, not 403`);
  }
  const elsewhere = await upgradeStatus(`ws://127.0.0.1:${port}/other?token=${token}`, { origin });
  if (elsewhere !== 404) fail(`upgrade to another path: ${elsewhere}, not 404`);
  console.log(`ok: ${cases.length} upgrades refused with 403, another path 404`);
}

async function onePageAtATime() {
  const first = await new Page('first page').open(`http://localhost:${port}`);
  const hello = await first.expect((m) => m.t === 'hello', 'hello');
  await roundTrip(first, '{"t":"click","id":1}');
  // A reload: the new socket arrives while the old one is open.
  const second = await new Page('second page').open();
  await second.expect((m) => m.t === 'hello' && m.page === hello.page + 1, 'hello to the next page');
  const closed = await first.expect((m) => m.closed, 'the first page closed');
  if (closed.closed.code !== 4001 || !/another page/.test(closed.closed.reason))
    fail(`first page closed with ${JSON.stringify(closed.closed)}`);
  const before = await roundTrip(second, '{"t":"click","id":2}');
  console.log('ok: the newest page takes over, the old one is closed with a reason');
  return { page: second, count: before };
}

async function ignoredFrames(page, count) {
  page.ws.send(Buffer.from('{"t":"click","id":1}'), { binary: true });
  page.ws.send('{"t":"cl', { fin: false });
  page.ws.send('ick","id":1}', { fin: true });
  page.ws.send('x'.repeat((1 << 20) + 1));
  // The largest message taken arrives whole.
  const largest = '{"t":"text","text":"' + 'y'.repeat((1 << 20) - 22) + '"}';
  page.ws.send(largest);
  const reply = await page.expect((m) => m.t === 'got', 'the largest message');
  if (reply.n !== count + 1 || reply.size !== 1 << 20)
    fail(`after ignored frames: message ${reply.n} of ${reply.size} bytes, not ${count + 1} of ${1 << 20}`);
  console.log('ok: binary, fragmented and oversized frames ignored; 1 MiB taken');
  return reply.n;
}

async function storm(page, count) {
  const messages = [];
  const random = (n) => crypto.randomBytes(n);
  for (let i = 0; i < 3000; i++) {
    switch (i % 6) {
      case 0: messages.push(random(1 + (i % 200))); break; // bytes, often not UTF-8
      case 1: messages.push('{"t":"click","id":' + i); break; // truncated
      case 2: messages.push(JSON.stringify({ t: 'value', id: 'x', value: 'y' })); break; // wrong types
      case 3: messages.push(JSON.stringify({ t: 'click', id: 1e15 + i })); break; // no such handle
      case 4: messages.push(JSON.stringify({ t: 'no-such-type', id: i })); break;
      case 5: messages.push(''); break;
    }
  }
  // The program is busy while the storm arrives: it all waits in the queue.
  page.ws.send('busy');
  for (const m of messages) page.ws.send(m, { binary: false });
  let n = count + 1;
  await page.expect((m) => m.t === 'got' && m.n === n && m.head === 'busy', 'the reply to busy');
  for (let i = 0; i < messages.length; i++) {
    const reply = await page.expect((m) => m.t === 'got', 'a got during the storm');
    if (reply.n !== ++n || reply.size !== messages[i].length)
      fail(`storm message ${i}: reply ${JSON.stringify(reply)}, expected n ${n} size ${messages[i].length}`);
  }
  n = await roundTrip(page, '{"t":"click","id":3}');
  if (n !== count + messages.length + 2) fail(`after the storm the count is ${n}`);
  console.log(`ok: ${messages.length} malformed messages all taken in order, the next one arrives`);
  return n;
}

// A raw socket: the upgrade by hand, then frames written as given; the
// server's frames are read whole (text and close), nothing is answered.
class RawPage {
  constructor() { this.frames = []; this.waiters = []; this.buffer = Buffer.alloc(0); }
  open() {
    return new Promise((resolve) => {
      this.socket = net.connect(port, '127.0.0.1', () => {
        this.socket.write(`GET /ws?token=${token} HTTP/1.1\r\nHost: 127.0.0.1:${port}\r\n` +
          `Upgrade: websocket\r\nConnection: Upgrade\r\nOrigin: ${origin}\r\n` +
          `Sec-WebSocket-Key: ${crypto.randomBytes(16).toString('base64')}\r\n` +
          'Sec-WebSocket-Version: 13\r\n\r\n');
      });
      this.upgraded = false;
      this.ended = new Promise((ended) => this.socket.on('close', () => { resolve(false); ended(); }));
      this.socket.on('error', () => {});
      this.socket.on('data', (data) => {
        this.buffer = Buffer.concat([this.buffer, data]);
        if (!this.upgraded) {
          const head = this.buffer.indexOf('\r\n\r\n');
          if (head < 0) return;
          this.upgraded = this.buffer.toString('latin1', 0, 12) === 'HTTP/1.1 101';
          this.buffer = this.buffer.subarray(head + 4);
          resolve(this.upgraded);
        }
        this.readFrames();
      });
    });
  }
  readFrames() {
    for (;;) {
      if (this.buffer.length < 2) return;
      let length = this.buffer[1] & 0x7f, at = 2;
      if (length === 126) { length = this.buffer.readUInt16BE(2); at = 4; }
      else if (length === 127) { length = Number(this.buffer.readBigUInt64BE(2)); at = 10; }
      if (this.buffer.length < at + length) return;
      const frame = { opcode: this.buffer[0] & 0x0f, payload: this.buffer.subarray(at, at + length) };
      this.buffer = this.buffer.subarray(at + length);
      const waiter = this.waiters.shift();
      if (waiter) waiter(frame); else this.frames.push(frame);
    }
  }
  next(ms = 5000) {
    if (this.frames.length) return Promise.resolve(this.frames.shift());
    return new Promise((resolve) => {
      const timer = setTimeout(() => fail(`raw page: no frame in ${ms} ms`), ms);
      this.waiters.push((frame) => { clearTimeout(timer); resolve(frame); });
    });
  }
  write(bytes) { this.socket.write(bytes); }
  destroy() { this.socket.destroy(); }
}

// Opens a raw page, writes the bytes, and leaves it after a moment.
async function rawFrames(bytes) {
  const raw = new RawPage();
  if (!(await raw.open())) return false;
  raw.write(bytes);
  await new Promise((resolve) => setTimeout(resolve, 300));
  raw.destroy();
  return true;
}

function maskedFrame(first, payload, lengthBytes) {
  const mask = crypto.randomBytes(4);
  const masked = Buffer.from(payload).map((b, i) => b ^ mask[i % 4]);
  return Buffer.concat([Buffer.from([first]), lengthBytes, mask, masked]);
}

async function rawCases() {
  const text = Buffer.from('{"t":"click","id":1}');
  const short = Buffer.from([0x80 | text.length]);
  const cases = [
    ['a reserved opcode', maskedFrame(0x83, text, short)],
    ['RSV bits set', maskedFrame(0xf1, text, short)],
    ['an unmasked frame', Buffer.concat([Buffer.from([0x81, text.length]), text])],
    ['a length of 2^63-1 with a few bytes', maskedFrame(0x81, text,
      Buffer.from([0xff, 0x7f, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff]))],
    ['a continuation without a start', maskedFrame(0x80, text, short)],
    ['half a header', Buffer.from([0x81])],
  ];
  for (const [what, bytes] of cases) {
    if (!(await rawFrames(bytes))) fail(`raw socket for ${what}: no upgrade`);
  }
  console.log(`ok: ${cases.length} raw malformed frames sent`);
}

// A replaced page that ignores its close and goes on sending is cut off,
// and what it sends never reaches the program.
async function stubbornPage() {
  const raw = new RawPage();
  if (!(await raw.open())) fail('stubborn page: no upgrade');
  const hello = await raw.next();
  if (hello.opcode !== 1 || !/hello/.test(hello.payload)) fail('stubborn page: no hello');
  const page = await new Page('page after the stubborn one').open();
  await page.expect((m) => m.t === 'hello', 'hello after the stubborn page');
  const close = await raw.next();
  if (close.opcode !== 8 || close.payload.readUInt16BE(0) !== 4001) fail('stubborn page: no close 4001');
  const before = await roundTrip(page, '{"t":"click","id":5}');
  raw.write(maskedFrame(0x81, Buffer.from('{"t":"click","id":6}'), Buffer.from([0x80 | 20])));
  let timer;
  const cut = await Promise.race([raw.ended.then(() => true),
    new Promise((resolve) => { timer = setTimeout(() => resolve(false), 5000); })]);
  clearTimeout(timer);
  if (!cut) fail('stubborn page: still connected 5 s after sending past its close');
  const after = await roundTrip(page, '{"t":"click","id":7}');
  if (after !== before + 1) fail(`stubborn page: its message reached the program (${before} then ${after})`);
  console.log('ok: a replaced page that goes on sending is cut off, its message dropped');
  return page;
}

async function main() {
  await refusedUpgrades();
  let { page, count } = await onePageAtATime();
  count = await ignoredFrames(page, count);
  count = await storm(page, count);
  await rawCases();
  // The raw sockets took over and closed: a page again, still answered.
  page = await stubbornPage();
  const after = await roundTrip(page, '{"t":"click","id":4}');
  page.ws.send('wake me');
  const woken = await page.expect((m) => m.t === 'woken', 'woken');
  if (woken.got !== false || woken.quick !== true) fail(`wake: ${JSON.stringify(woken)}`);
  console.log(`ok: answered after everything (message ${after}), wake ends a wait`);
  page.ws.send('stop');
  await page.expect((m) => m.closed, 'the close at the end');
  if (page.closed.code !== 1001) fail(`closed at the end with ${JSON.stringify(page.closed)}`);
  console.log('ok: the page is told when the program ends');
}

main().catch((error) => fail(error.stack));
