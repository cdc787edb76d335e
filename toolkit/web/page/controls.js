// The basic controls: buttons, labels, text boxes, check boxes, sliders,
// progress bars and list boxes.
'use strict';

AW.kinds.BUTTON = {
  create(c) {
    const el = AW.element('button', 'aw-button');
    el.type = 'button';
    el.addEventListener('click', () => AW.send({t: 'click', id: c.id}));
    return el;
  },
  update(el, c) {
    el.textContent = c.text;
    el.disabled = !c.enabled;
  },
};

AW.kinds.LABEL = {
  create() {
    const el = AW.element('div', 'aw-label');
    return el;
  },
  update(el, c) { el.textContent = c.text; },
};

// What the user types is sent as it changes, so the program has it before
// any action runs; Return sends it with "enter".
AW.kinds.TEXT_BOX = {
  create(c) {
    const el = AW.element('input', 'aw-text-box');
    el.type = 'text';
    el.spellcheck = false;
    el._awSent = [];
    const send = (enter) => {
      el._awSent.push(el.value);
      if (el._awSent.length > 32) el._awSent.shift();
      const message = {t: 'text', id: c.id, text: el.value};
      if (enter) message.enter = true;
      AW.send(message);
    };
    el._awFlush = () => { if (el.value !== el._awShown) send(false); };
    el.addEventListener('input', () => send(false));
    el.addEventListener('keydown', (event) => {
      if (event.key === 'Enter' && !event.shiftKey && !event.ctrlKey && !event.altKey) send(true);
    });
    return el;
  },
  // The program's text replaces the field's, unless it is one the page sent
  // on its way back.
  update(el, c) {
    if (c.text !== el._awShown && !el._awSent.includes(c.text)) el.value = c.text;
    el._awShown = c.text;
    if (el.value === c.text) el._awSent = [];
    el.disabled = !c.enabled;
  },
};

AW.kinds.CHECK_BOX = {
  create(c) {
    const el = AW.element('label', 'aw-check-box');
    const box = document.createElement('input');
    box.type = 'checkbox';
    const text = document.createElement('span');
    el.append(box, text);
    box.addEventListener('change', () => AW.send({t: 'value', id: c.id, value: box.checked ? 1 : 0}));
    return el;
  },
  update(el, c) {
    const box = el.querySelector('input');
    box.checked = c.value === 1;
    box.disabled = !c.enabled;
    el.querySelector('span').textContent = c.text;
  },
};

// A slider reports once released, or while dragged when it is live.
AW.kinds.SLIDER = {
  create(c) {
    const el = AW.element('input', 'aw-slider');
    el.type = 'range';
    el.step = '1';
    const send = () => AW.send({t: 'value', id: c.id, value: Number(el.value)});
    el.addEventListener('input', () => { if (el._awLive) send(); });
    el.addEventListener('change', () => { if (!el._awLive) send(); });
    return el;
  },
  update(el, c) {
    el.min = String(c.min);
    el.max = String(c.max);
    el.value = String(c.value);
    el._awLive = c.live;
    el.disabled = !c.enabled;
  },
};

AW.kinds.PROGRESS_BAR = {
  create() {
    const el = AW.element('div', 'aw-progress');
    const fill = AW.element('div', 'aw-progress-fill');
    const text = AW.element('div', 'aw-progress-text');
    el.append(fill, text);
    return el;
  },
  update(el, c) {
    el.querySelector('.aw-progress-fill').style.width = c.value + '%';
    el.querySelector('.aw-progress-text').textContent = c.text;
    el.dataset.value = String(c.value);
  },
};

// A list box draws only the lines in view (it may hold many thousands); its
// scroll position is the program's, in lines, and the user's scrolling is
// sent back. A click selects a line; Up and Down move the selection.
AW.kinds.LIST_BOX = {
  create(c) {
    const el = AW.element('div', 'aw-list');
    el.tabIndex = 0;
    const lines = AW.element('div', 'aw-list-lines');
    el.appendChild(lines);
    el._awScrolling = false;
    el.addEventListener('scroll', () => {
      AW.kinds.LIST_BOX.draw(el);
      if (el._awScrolling) return; // the program's own scrolling
      const c = el._aw.c;
      const line = Math.round(el.scrollTop / c.line);
      if (line !== el._awLine) {
        el._awLine = line;
        AW.send({t: 'scroll', id: c.id, v_pos: line});
      }
    });
    el.addEventListener('click', (event) => {
      const c = el._aw.c;
      const row = event.target.closest('.aw-item');
      AW.send({t: 'value', id: c.id, value: row ? Number(row.dataset.index) : -1});
    });
    el.addEventListener('keydown', (event) => {
      if (event.key === 'ArrowUp' || event.key === 'ArrowDown') {
        event.preventDefault();
        AW.send({t: 'key', id: el._aw.c.id, key: event.key === 'ArrowUp' ? -1 : 1});
      }
    });
    return el;
  },
  update(el, c) {
    // The lines come as one binary frame, NUL between lines; an update may
    // hold only those after the first "from", which the page has.
    let items = c.from > 0 ? el._awItems : [];
    items.length = c.from;
    if (c.count > c.from) {
      const lines = AW.decoder.decode(AW.frames[c.lines_frame]).split('\0');
      items = c.from > 0 ? items.concat(lines) : lines;
    }
    c.items = items;
    el._awItems = items;
    el.dataset.count = String(c.items.length);
    el.dataset.selected = String(c.selected);
    el.querySelector('.aw-list-lines').style.height = c.items.length * c.line + 'px';
    if (c.v_pos !== el._awLine) {
      el._awLine = c.v_pos;
      el._awScrolling = true;
      el.scrollTop = c.v_pos * c.line;
      setTimeout(() => { el._awScrolling = false; }, 0);
    }
    el._awDrawn = null;
    AW.kinds.LIST_BOX.draw(el);
  },
  // The lines in view, one element each.
  draw(el) {
    const c = el._aw.c;
    const first = Math.max(0, Math.floor(el.scrollTop / c.line));
    const last = Math.min(c.items.length, first + Math.ceil((c.h || 1) / c.line) + 1);
    const key = first + ':' + last;
    if (el._awDrawn === key) return;
    el._awDrawn = key;
    const lines = el.querySelector('.aw-list-lines');
    lines.textContent = '';
    for (let i = first; i < last; i++) {
      const row = AW.element('div', 'aw-item');
      row.classList.toggle('aw-selected', i === c.selected);
      row.dataset.index = String(i);
      row.dataset.row = String(i + 1);
      row.style.top = i * c.line + 'px';
      row.style.height = c.line + 'px';
      row.style.lineHeight = c.line + 'px';
      row.textContent = c.items[i];
      lines.appendChild(row);
    }
  },
};
