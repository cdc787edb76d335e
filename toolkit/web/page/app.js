// The page's framework: one WebSocket to the program, opened with the token.
// The program's messages build and change the windows (each a framed box
// with its title, menu bar and client area) and their controls, placed
// absolutely where the program's layout puts them; each kind of control is
// AW.kinds[KIND] = {create(c, parentEl) -> el, update(el, c)}, given in the
// kinds' files. Every control element carries data-id and data-kind.
'use strict';
const AW = {
  socket: null,
  kinds: {},
  elements: new Map(), // id -> element of every window and control
  dialogs: [],         // open dialogs, innermost last: {number, el}
  ended: false,        // the program said it ended, or the socket closed for good
  retries: 0,
  activeWindow: null,  // the window the keyboard talks to

  // A new element of the tag and class.
  element(tag, className) {
    const el = document.createElement(tag);
    el.className = className;
    return el;
  },

  // Sends a message to the program; dropped while the socket is not open.
  send(message) {
    if (AW.socket && AW.socket.readyState === WebSocket.OPEN)
      AW.socket.send(JSON.stringify(message));
  },

  status(text) { document.getElementById('status').textContent = text; },

  // A notice across the top of the page; reconnect offers the button.
  notice(text, reconnect) {
    const box = document.getElementById('aw-notice');
    document.getElementById('aw-notice-text').textContent = text;
    document.getElementById('aw-reconnect').hidden = !reconnect;
    box.hidden = !text;
  },

  connect() {
    AW.notice('', false);
    AW.status('connecting');
    const url = 'ws://' + location.host + '/ws?token=' + encodeURIComponent(window.AW_TOKEN);
    const socket = new WebSocket(url);
    socket.binaryType = 'arraybuffer';
    AW.socket = socket;
    socket.onopen = () => { AW.retries = 0; AW.ended = false; AW.status('connected'); };
    socket.onmessage = (event) => AW.receive(event.data);
    socket.onclose = (event) => {
      if (socket !== AW.socket) return;
      AW.socket = null;
      if (event.code === 4001) { // another page opened this program
        AW.status('closed');
        AW.notice('Another page has taken over this program.', true);
        return;
      }
      if (AW.ended || event.code === 1001) return AW.end();
      // Lost: a few quick tries, then the program is taken to have ended.
      if (AW.retries < 5) {
        AW.retries += 1;
        AW.status('reconnecting');
        AW.notice('The connection to the program was lost; reconnecting...', true);
        setTimeout(AW.connect, 300 * AW.retries);
      } else {
        AW.end();
      }
    };
  },

  end() {
    AW.ended = true;
    AW.status('ended');
    for (const d of AW.dialogs) d.el.remove();
    AW.dialogs = [];
    AW.notice('The program has ended.', true);
  },

  // Binary frames follow the message that announces them: a message with
  // "frames": n is handled once its n frames have come, with AW.frames
  // holding them (ArrayBuffers) meanwhile; else a frame goes to
  // binaryHandler, once.
  binaryHandler: null,
  handlers: {},
  frames: [],
  decoder: new TextDecoder(),
  waiting: null, // {message, frames}: a message whose frames are coming

  receive(data) {
    if (typeof data !== 'string') {
      if (AW.waiting) {
        AW.waiting.frames.push(data);
        if (AW.waiting.frames.length === AW.waiting.message.frames) {
          const {message, frames} = AW.waiting;
          AW.waiting = null;
          AW.dispatch(message, frames);
        }
        return;
      }
      const take = AW.binaryHandler;
      AW.binaryHandler = null;
      if (take) take(data);
      return;
    }
    let message;
    try { message = JSON.parse(data); } catch (e) { return; }
    if (message.frames > 0) AW.waiting = {message: message, frames: []};
    else AW.dispatch(message, []);
  },

  dispatch(message, frames) {
    const handler = AW.handlers[message.t];
    AW.frames = frames;
    try {
      if (handler) handler(message);
    } finally {
      AW.frames = [];
    }
  },

  // The element of a control c (a description from the program), with its
  // children, placed in parentEl relative to the control parentC (null: the
  // window's client area).
  build(c, parentEl, parentC) {
    const kind = AW.kinds[c.kind];
    let el;
    if (kind) {
      el = kind.create(c, parentEl);
    } else {
      el = document.createElement('div');
      el.className = 'aw-unknown';
      el.textContent = c.kind;
    }
    el.classList.add('aw-control');
    el.dataset.id = String(c.id);
    el.dataset.kind = c.kind;
    el._aw = {c: c, parentC: parentC};
    AW.elements.set(c.id, el);
    parentEl.appendChild(el);
    AW.apply(el, c);
    AW.buildChildren(el, c);
    return el;
  },

  buildChildren(el, c) {
    if (!c.children) return;
    const kind = AW.kinds[c.kind];
    for (const child of c.children) {
      const into = kind && kind.childParent ? kind.childParent(el, child) : el;
      AW.build(child, into, c);
    }
  },

  // The place, the enabled state and the kind's own fields of c.
  apply(el, c) {
    el._aw.c = c;
    const p = el._aw.parentC;
    el.style.left = (c.x - (p ? p.x : 0)) + 'px';
    el.style.top = (c.y - (p ? p.y : 0)) + 'px';
    el.style.width = Math.max(c.w, 0) + 'px';
    el.style.height = Math.max(c.h, 0) + 'px';
    el.classList.toggle('aw-disabled', !c.enabled);
    const kind = AW.kinds[c.kind];
    if (kind) kind.update(el, c);
  },

  // Forgets el and every element under it.
  forget(el) {
    AW.elements.delete(Number(el.dataset.id));
    for (const inner of el.querySelectorAll('[data-id]')) AW.elements.delete(Number(inner.dataset.id));
    if (AW.activeWindow === el) AW.activeWindow = null;
  },

  remove(id) {
    const el = AW.elements.get(id);
    if (!el) return;
    AW.forget(el);
    el.remove();
  },
};

// Windows: title bar with the close box, menu bar, client area.
AW.kinds.WINDOW = {
  create(c) {
    const el = AW.element('div', 'aw-window');
    const bar = AW.element('div', 'aw-titlebar');
    const title = AW.element('span', 'aw-title');
    const close = AW.element('button', 'aw-close');
    close.type = 'button';
    close.textContent = '\u00d7';
    close.title = 'Close';
    close.addEventListener('click', () => AW.send({t: 'close', id: c.id}));
    bar.append(title, close);
    const menubar = AW.element('div', 'aw-menubar');
    const client = AW.element('div', 'aw-client');
    el.append(bar, menubar, client);
    el.addEventListener('mousedown', () => { AW.activeWindow = el; }, true);
    el.addEventListener('focusin', () => { AW.activeWindow = el; });
    return el;
  },
  update(el, c) {
    el.querySelector('.aw-title').textContent = c.title;
    el.querySelector('.aw-close').hidden = !c.closable;
    el.classList.toggle('aw-hidden', !c.shown);
    const client = el.querySelector('.aw-client');
    client.style.width = Math.max(c.w, 1) + 'px';
    client.style.height = Math.max(c.h, 1) + 'px';
    AW.menus.show(el.querySelector('.aw-menubar'), c.menus || []);
    if (c.shown && !AW.activeWindow) AW.activeWindow = el;
  },
  childParent(el) { return el.querySelector('.aw-client'); },
};

AW.buildWindow = function (w) {
  const el = AW.kinds.WINDOW.create(w);
  el.dataset.id = String(w.id);
  el.dataset.kind = 'WINDOW';
  el._aw = {c: w, parentC: null};
  AW.elements.set(w.id, el);
  document.getElementById('aw-windows').appendChild(el);
  AW.kinds.WINDOW.update(el, w);
  const client = el.querySelector('.aw-client');
  for (const child of w.children || []) AW.build(child, client, null);
  return el;
};

// Menus: the bar's menus open on a click; an item's click sends "menu".
// Each item's shortcut (Ctrl plus its key) is kept for the keyboard.
AW.menus = {
  SPECIAL: {256: 'Backspace', 257: 'Tab', 258: 'Enter', 259: 'Esc', 260: 'Delete'},
  keyName(key) {
    if (AW.menus.SPECIAL[key]) return AW.menus.SPECIAL[key];
    return String.fromCharCode(key).toUpperCase();
  },
  closeAll() {
    for (const open of document.querySelectorAll('.aw-menu.aw-open')) open.classList.remove('aw-open');
  },
  show(bar, menus) {
    bar.textContent = '';
    bar._shortcuts = new Map();
    for (const m of menus) {
      const menu = AW.element('div', 'aw-menu');
      menu.dataset.id = String(m.id);
      menu.dataset.kind = 'MENU';
      menu.classList.toggle('aw-disabled', !m.enabled);
      const name = document.createElement('span');
      name.textContent = m.text;
      const list = AW.element('div', 'aw-menu-items');
      for (const item of m.items) {
        if (item.kind === 'SEPARATOR') {
          const line = AW.element('div', 'aw-menu-separator');
          list.appendChild(line);
          continue;
        }
        const entry = AW.element('div', 'aw-menu-item');
        entry.dataset.id = String(item.id);
        entry.dataset.kind = 'MENU_ITEM';
        entry.classList.toggle('aw-disabled', !item.enabled || !m.enabled);
        entry.textContent = item.text;
        // The shortcut is drawn by the style sheet, so the item's text is its own.
        if (item.key) {
          entry.dataset.shortcut = 'Ctrl+' + AW.menus.keyName(item.key);
          bar._shortcuts.set(item.key, item.id);
        }
        entry.addEventListener('click', (event) => {
          event.stopPropagation();
          AW.menus.closeAll();
          if (item.enabled && m.enabled) AW.send({t: 'menu', id: item.id});
        });
        list.appendChild(entry);
      }
      menu.append(name, list);
      menu.addEventListener('click', (event) => {
        event.stopPropagation();
        const open = menu.classList.contains('aw-open');
        AW.menus.closeAll();
        if (!open && m.enabled) menu.classList.add('aw-open');
      });
      menu.addEventListener('mouseenter', () => {
        if (bar.querySelector('.aw-menu.aw-open') && m.enabled) {
          AW.menus.closeAll();
          menu.classList.add('aw-open');
        }
      });
      bar.appendChild(menu);
    }
  },
};
document.addEventListener('click', () => AW.menus.closeAll());

// The key code of a key event as the program's shortcuts name keys: a
// character (letters in lower case), or one of the keys without one.
AW.keyCode = function (event) {
  const special = {Backspace: 256, Tab: 257, Enter: 258, Escape: 259, Delete: 260};
  if (special[event.key]) return special[event.key];
  if (event.key.length === 1) return event.key.toLowerCase().charCodeAt(0);
  // Ctrl with Shift may give another character: the key's own then.
  if (/^Key[A-Z]$/.test(event.code)) return event.code.charCodeAt(3) + 32;
  return 0;
};

// Ctrl plus a key of a menu item goes to the program before anything on the
// page sees it, a focused text box included, as natively.
document.addEventListener('keydown', (event) => {
  if (event.key === 'Escape') AW.menus.closeAll();
  if (!event.ctrlKey || event.altKey || event.metaKey || AW.dialogs.length) return;
  const win = (document.activeElement && document.activeElement.closest &&
               document.activeElement.closest('.aw-window')) || AW.activeWindow;
  if (!win || win.classList.contains('aw-hidden')) return;
  const shortcuts = win.querySelector('.aw-menubar')._shortcuts;
  let code = AW.keyCode(event);
  if (!shortcuts || !shortcuts.has(code)) {
    if (/^Key[A-Z]$/.test(event.code)) code = event.code.charCodeAt(3) + 32;
    if (!shortcuts || !shortcuts.has(code)) return;
  }
  event.preventDefault();
  event.stopPropagation();
  // What a focused text box holds reaches the program first.
  const focused = document.activeElement;
  if (focused && focused._awFlush) focused._awFlush();
  AW.send({t: 'key', id: Number(win.dataset.id), key: code, ctrl: true,
           shift: event.shiftKey, alt: false});
}, true);

// Dialogs: a modal box over the page; the program waits for the answer.
AW.dialog = {
  // The answer Return and Escape give, by type.
  BUTTONS: {
    ok: [['ok', 'OK']],
    ok_cancel: [['cancel', 'Cancel'], ['ok', 'OK']],
    yes_no: [['no', 'No'], ['yes', 'Yes']],
    yes_no_cancel: [['cancel', 'Cancel'], ['no', 'No'], ['yes', 'Yes']],
    string: [['cancel', 'Cancel'], ['ok', 'OK']],
  },
  ESCAPE: {ok: 'ok', ok_cancel: 'cancel', yes_no: 'no', yes_no_cancel: 'cancel', string: 'cancel'},
  DEFAULT: {ok: 'ok', ok_cancel: 'ok', yes_no: 'yes', yes_no_cancel: 'yes', string: 'ok'},
  // Other kinds of dialog (forms, files) register here: (message, answer) -> body element.
  kinds: {},

  show(d) {
    if (AW.dialogs.some((open) => open.number === d.dialog)) return;
    AW.menus.closeAll();
    const modal = AW.element('div', 'aw-modal');
    const box = AW.element('div', 'aw-dialog');
    box.dataset.kind = 'DIALOG';
    box.dataset.dialog = String(d.dialog);
    box.dataset.type = d.type;
    const title = AW.element('div', 'aw-titlebar');
    const titleText = AW.element('span', 'aw-title');
    titleText.textContent = d.title;
    title.appendChild(titleText);
    box.appendChild(title);
    const answer = (fields) => {
      AW.send(Object.assign({t: 'answer', dialog: d.dialog}, fields));
    };
    const special = AW.dialog.kinds[d.type];
    if (special) {
      box.appendChild(special(d, answer));
    } else {
      const body = AW.element('div', 'aw-dialog-body');
      const text = AW.element('div', 'aw-message');
      text.textContent = d.message;
      body.appendChild(text);
      let input = null;
      if (d.type === 'string') {
        input = document.createElement('input');
        input.type = 'text';
        input.value = d.text;
        body.appendChild(input);
      }
      const give = (button) => {
        const fields = {button: button};
        if (input && button === 'ok') fields.text = input.value;
        answer(fields);
      };
      const buttons = AW.element('div', 'aw-dialog-buttons');
      for (const [value, label] of AW.dialog.BUTTONS[d.type] || AW.dialog.BUTTONS.ok) {
        const b = document.createElement('button');
        b.type = 'button';
        b.textContent = label;
        b.dataset.answer = value;
        b.addEventListener('click', () => give(value));
        buttons.appendChild(b);
      }
      box.append(body, buttons);
      box.addEventListener('keydown', (event) => {
        if (event.key === 'Enter') { event.preventDefault(); give(AW.dialog.DEFAULT[d.type] || 'ok'); }
        if (event.key === 'Escape') { event.preventDefault(); give(AW.dialog.ESCAPE[d.type] || 'ok'); }
      });
      setTimeout(() => {
        if (input) { input.focus(); input.select(); }
        else buttons.querySelector('[data-answer="' + (AW.dialog.DEFAULT[d.type] || 'ok') + '"]').focus();
      }, 0);
    }
    modal.appendChild(box);
    document.body.appendChild(modal);
    AW.dialogs.push({number: d.dialog, el: modal});
  },

  done(number) {
    const at = AW.dialogs.findIndex((open) => open.number === number);
    if (at < 0) return;
    AW.dialogs[at].el.remove();
    AW.dialogs.splice(at, 1);
  },
};

// The program's messages.
Object.assign(AW.handlers, {
  state(m) {
    for (const el of AW.elements.values()) if (el.dataset.kind === 'WINDOW') el.remove();
    AW.elements.clear();
    for (const d of AW.dialogs) d.el.remove();
    AW.dialogs = [];
    AW.activeWindow = null;
    document.getElementById('aw-windows').textContent = '';
    for (const w of m.windows) AW.buildWindow(w);
    document.body.dataset.state = 'shown'; // the tests wait for this
  },
  add(m) {
    if (AW.elements.has(m.control.id)) AW.remove(m.control.id);
    if (m.control.kind === 'WINDOW') return void AW.buildWindow(m.control);
    const parent = AW.elements.get(m.parent);
    if (!parent) return;
    const parentC = parent.dataset.kind === 'WINDOW' ? null : parent._aw.c;
    const kind = AW.kinds[parent.dataset.kind];
    const into = kind && kind.childParent ? kind.childParent(parent, m.control) : parent;
    AW.build(m.control, into, parentC);
  },
  update(m) {
    const el = AW.elements.get(m.control.id);
    if (!el) return;
    if (m.control.kind === 'WINDOW') {
      el._aw.c = m.control;
      AW.kinds.WINDOW.update(el, m.control);
    } else {
      AW.apply(el, m.control);
    }
  },
  remove(m) { AW.remove(m.id); },
  dialog(m) { AW.dialog.show(m); },
  dialog_done(m) { AW.dialog.done(m.dialog); },
  end() { AW.end(); },
});

document.getElementById('aw-reconnect').addEventListener('click', () => {
  AW.retries = 0;
  AW.ended = false;
  AW.connect();
});
window.addEventListener('load', AW.connect);
