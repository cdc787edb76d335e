// Drawing areas: a canvas holding the program's picture (painted by the
// program, sent as the rectangles that changed), the pointer, the wheel and
// Home sent back, and the readout drawn over the canvas in its top right
// corner, so that the canvas always holds the picture the program saves.
'use strict';
(function () {
  // Pictures are decoded in the order they came: each builds on the last.
  let decoding = Promise.resolve();
  // Counted for the benches: pictures painted and the animation frames that
  // showed new ones, their bytes; the milliseconds from their arrival until
  // painted, of the program's painting and encoding, and from sent to
  // arrived (all summed).
  const stats = { pictures: 0, frames: 0, bytes: 0, paintMs: 0, programMs: 0, transitMs: 0 };
  AW.pictureStats = stats;

  // A wheel notch in pixels, as browsers report one; lines and pages.
  const NOTCH = 100;
  const LINE = 40;
  const PAGE = 800;

  function send(el, message) {
    if (el.classList.contains('aw-disabled')) return;
    AW.send(Object.assign({ id: el.awId }, message));
  }

  // The pointer in the picture's pixels.
  function place(canvas, e) {
    const r = canvas.getBoundingClientRect();
    const sx = r.width ? canvas.width / r.width : 1;
    const sy = r.height ? canvas.height / r.height : 1;
    return { x: Math.floor((e.clientX - r.left) * sx), y: Math.floor((e.clientY - r.top) * sy) };
  }

  // The area whose left button is down: a drag goes on outside the area,
  // as natively, so the window's moves and the release go to it.
  let dragged = null;
  window.addEventListener('mousemove', (e) => { if (dragged) dragged.moved(e); });
  window.addEventListener('mouseup', (e) => {
    if (!dragged || e.button !== 0) return;
    const d = dragged;
    dragged = null;
    d.released(e);
  });

  function listen(el, canvas) {
    let move = null; // the last move not yet sent: one a frame
    let wheel = 0; // pixels turned short of a notch
    const sendMove = () => {
      if (move) send(el, Object.assign({ t: 'mouse', type: 'move' }, move));
      move = null;
    };
    const moved = (e) => {
      if (!move) requestAnimationFrame(sendMove);
      move = place(canvas, e);
    };
    canvas.addEventListener('mousedown', (e) => {
      if (e.button !== 0) return;
      e.preventDefault();
      if (el.awZoom) canvas.focus({ preventScroll: true }); // for Home
      dragged = { moved, released };
      sendMove();
      const p = place(canvas, e);
      send(el, { t: 'mouse', type: e.detail >= 2 ? 'double' : 'down', x: p.x, y: p.y });
    });
    const released = (e) => {
      sendMove();
      const p = place(canvas, e);
      send(el, { t: 'mouse', type: 'up', x: p.x, y: p.y });
      if (e.target !== canvas) send(el, { t: 'mouse', type: 'leave' });
    };
    canvas.addEventListener('mousemove', (e) => { if (!dragged) moved(e); });
    canvas.addEventListener('mouseleave', () => {
      if (dragged) return;
      move = null;
      send(el, { t: 'mouse', type: 'leave' });
    });
    canvas.addEventListener('wheel', (e) => {
      if (!el.awZoom) return;
      e.preventDefault();
      const unit = e.deltaMode === 1 ? LINE : e.deltaMode === 2 ? PAGE : 1;
      wheel += e.deltaY * unit;
      // A notch is a step however the browser scales it; finer turns add up.
      let steps = Math.trunc(wheel / NOTCH);
      if (!steps && Math.abs(e.deltaY * unit) >= NOTCH / 2) steps = Math.sign(wheel);
      if (!steps) return;
      wheel = 0;
      const p = place(canvas, e);
      // deltaY below 0: turned away from the user, which zooms in.
      send(el, { t: 'mouse', type: 'wheel', x: p.x, y: p.y, steps: -steps });
    }, { passive: false });
    canvas.addEventListener('keydown', (e) => {
      if (e.key !== 'Home' || !el.awZoom || e.ctrlKey || e.altKey || e.metaKey) return;
      e.preventDefault();
      e.stopPropagation();
      send(el, { t: 'key', key: 'Home' });
    });
  }

  // A canvas of w by h, white until the picture comes.
  function size(canvas, w, h) {
    if (canvas.width === w && canvas.height === h) return;
    canvas.width = w;
    canvas.height = h;
    const ctx = canvas.getContext('2d', { alpha: false });
    ctx.fillStyle = '#fff';
    ctx.fillRect(0, 0, w, h);
  }

  AW.kinds.DRAWING = {
    create(c) {
      const el = AW.element('div', 'aw-drawing');
      const canvas = AW.element('canvas', '');
      canvas.tabIndex = -1;
      const readout = AW.element('div', 'aw-readout');
      el.append(canvas, readout);
      // The pictures as they come, shown in the canvas when settled.
      el.awBuffer = document.createElement('canvas');
      el.awLate = null; // the timer that shows an unsettled picture
      listen(el, canvas);
      return el;
    },
    update(el, c) {
      el.awId = c.id;
      el.awZoom = !!c.zoom;
      el.classList.toggle('aw-zoom', el.awZoom);
      const canvas = el.firstChild;
      canvas.style.width = `${c.w}px`;
      canvas.style.height = `${c.h}px`;
      size(canvas, c.w, c.h);
      size(el.awBuffer, c.w, c.h);
      const readout = el.lastChild;
      readout.textContent = c.readout || '';
      readout.hidden = !c.readout;
    },
  };

  // A picture sent while the program ran on may be a step of a redraw (the
  // area cleared, its image not yet drawn): it is shown when the program
  // waits ("settled"), or this long after it came.
  const LATE_MS = 100;

  // Decoded pictures and settlings, in the order they came; the next
  // animation frame draws the pictures into their areas' buffers and shows
  // the buffers that settled.
  let ready = [];
  function later(item) {
    if (!ready.length) requestAnimationFrame(paintReady);
    ready.push(item);
  }
  function paintReady() {
    const now = ready;
    ready = [];
    const show = new Set();
    for (const item of now) {
      const el = AW.elements.get(item.m.id);
      const buffer = el && el.awBuffer;
      const m = item.m;
      if (item.bitmap) {
        // A picture of another size is an old one: the whole new one follows.
        if (buffer && buffer.width === m.w && buffer.height === m.h) {
          buffer.getContext('2d', { alpha: false }).drawImage(item.bitmap, m.x, m.y);
          stats.pictures += 1;
          stats.bytes += item.bytes;
          stats.paintMs += performance.timeOrigin + performance.now() - item.came;
          stats.programMs += (m.paint_ms || 0) + (m.encode_ms || 0);
          if (m.at) stats.transitMs += item.came - m.at;
          if (m.settled) show.add(el);
          else if (!el.awLate) el.awLate = setTimeout(() => later({ m, late: true }), LATE_MS);
        }
        item.bitmap.close();
      } else if (buffer) {
        show.add(el); // settled, or shown late
      }
    }
    for (const el of show) {
      clearTimeout(el.awLate);
      el.awLate = null;
      el.firstChild.getContext('2d', { alpha: false }).drawImage(el.awBuffer, 0, 0);
    }
    if (show.size) stats.frames += 1;
  }

  // {"t":"picture","id","w","h","x","y","rw","rh","settled","frames":1,...}:
  // the PNG of the rectangle is the one binary frame after it; paint_ms and
  // encode_ms: the program's time for it, at: when it was sent (ms since
  // 1970). {"t":"settled","id"}: the program waits, its last picture stands.
  AW.handlers.picture = (m) => {
    if (AW.frames.length === 1) picture(m, AW.frames[0]);
  };
  AW.handlers.settled = (m) => {
    decoding = decoding.then(() => later({ m }));
  };
  function picture(m, data) {
    const came = performance.timeOrigin + performance.now();
    const blob = new Blob([data], { type: 'image/png' });
    decoding = decoding
      .then(() => createImageBitmap(blob, { premultiplyAlpha: 'none', colorSpaceConversion: 'none' }))
      .then((bitmap) => later({ m, bitmap, came, bytes: data.byteLength }))
      .catch((e) => console.error('a picture could not be decoded:', e));
  }
})();
