// Choices, radio buttons, number boxes, text views, tab pages and tables.
// Each kind's element is made from the program's description and brought
// up to date by the next one; what the user does goes back as a message,
// and the program's answer (an update) is what the page then shows.
'use strict';
(() => {
  const send = (m) => AW.send(m);
  // A new element of the tag and class, put in parent (when given) with
  // text (when given); forms.js makes its elements with it too.
  AW.child = (tag, cls, parent, text) => {
    const el = AW.element(tag, cls || '');
    if (text !== undefined) el.textContent = text;
    if (parent) parent.appendChild(el);
    return el;
  };
  const make = AW.child;

  // A drop-down list of lines: a click (or Space, Return, Alt+Down) opens
  // it, a click on a line or Up, Down and Return choose, Escape closes it;
  // the line chosen is sent when it is another line.
  AW.kinds.CHOICE = {
    create(c) {
      const el = make('div', 'aw-choice');
      el.tabIndex = 0;
      el.awShown = make('span', 'aw-choice-line', el);
      el.awList = null;
      el.addEventListener('mousedown', (event) => {
        if (el.awDisabled || event.button !== 0) return;
        const line = event.target.closest('.aw-choice-item');
        if (line) AW.kinds.CHOICE.choose(el, +line.dataset.line);
        else if (el.awList) AW.kinds.CHOICE.close(el);
        else AW.kinds.CHOICE.open(el);
        event.preventDefault();
        el.focus();
      });
      el.addEventListener('keydown', (event) => AW.kinds.CHOICE.key(el, event));
      el.addEventListener('blur', () => AW.kinds.CHOICE.close(el));
      return el;
    },
    update(el, c) {
      el.awId = c.id;
      el.awLines = c.lines;
      el.awValue = c.value;
      el.awDisabled = !c.enabled;
      el.classList.toggle('aw-disabled', !c.enabled);
      el.awShown.textContent = c.value >= 0 ? c.lines[c.value] : '';
      if (el.awList) AW.kinds.CHOICE.open(el);
    },
    open(el) {
      AW.kinds.CHOICE.close(el);
      el.awList = make('div', 'aw-choice-list', el);
      el.awLines.forEach((line, i) => {
        const item = make('div', 'aw-choice-item', el.awList);
        item.textContent = line;
        item.dataset.line = i;
      });
      AW.kinds.CHOICE.mark(el, Math.max(el.awValue, 0));
    },
    close(el) {
      if (el.awList) el.awList.remove();
      el.awList = null;
    },
    mark(el, line) {
      el.awMarked = line;
      [...el.awList.children].forEach((item, i) => item.classList.toggle('aw-marked-line', i === line));
    },
    choose(el, line) {
      AW.kinds.CHOICE.close(el);
      if (line === el.awValue || line < 0 || line >= el.awLines.length) return;
      el.awValue = line;
      el.awShown.textContent = el.awLines[line];
      send({t: 'value', id: el.awId, value: line});
    },
    key(el, event) {
      if (el.awDisabled) return;
      const open = !!el.awList;
      if (!open && (event.key === ' ' || event.key === 'Enter' ||
                    (event.altKey && event.key === 'ArrowDown'))) {
        AW.kinds.CHOICE.open(el);
      } else if (open && (event.key === 'ArrowDown' || event.key === 'ArrowUp')) {
        const n = el.awLines.length, step = event.key === 'ArrowDown' ? 1 : -1;
        AW.kinds.CHOICE.mark(el, Math.min(Math.max(el.awMarked + step, 0), n - 1));
      } else if (open && (event.key === 'Enter' || event.key === ' ')) {
        AW.kinds.CHOICE.choose(el, el.awMarked);
      } else if (open && event.key === 'Escape') {
        AW.kinds.CHOICE.close(el);
      } else {
        return;
      }
      event.preventDefault();
      event.stopPropagation();
    },
  };

  // Radio buttons: the program keeps one of a group on. The arrow keys
  // click the group's next or previous enabled button, around its end.
  AW.kinds.RADIO_BUTTON = {
    create(c) {
      const el = make('label', 'aw-radio');
      const input = make('input', '', el);
      input.type = 'radio';
      make('span', '', el);
      input.addEventListener('click', (event) => {
        event.preventDefault(); // the program says which is on
        send({t: 'click', id: el.awId});
      });
      input.addEventListener('keydown', (event) => {
        const dir = {ArrowDown: 1, ArrowRight: 1, ArrowUp: -1, ArrowLeft: -1}[event.key];
        if (!dir) return;
        event.preventDefault();
        const group = [...document.querySelectorAll('.aw-radio')].filter(
            (r) => r.awGroup === el.awGroup && (r === el || !r.firstChild.disabled));
        const next = group[(group.indexOf(el) + dir + group.length) % group.length];
        next.firstChild.focus();
        send({t: 'click', id: next.awId});
      });
      return el;
    },
    update(el, c) {
      el.awId = c.id;
      el.awGroup = c.group;
      el.firstChild.checked = c.on;
      el.firstChild.disabled = !c.enabled;
      el.lastChild.textContent = c.text;
    },
  };

  // A field with up and down buttons. Return or leaving the field sends its
  // text; the program marks it (pink) when it is no value in range. Up and
  // Down step as the buttons do.
  AW.kinds.NUMBER_BOX = {
    create(c) {
      const el = make('div', 'aw-number');
      const field = make('input', '', el);
      field.type = 'text';
      const up = make('button', 'aw-up', el), down = make('button', 'aw-down', el);
      up.textContent = '\u25b4';
      down.textContent = '\u25be';
      up.tabIndex = down.tabIndex = -1;
      const give = () => {
        if (field.value !== el.awField) send({t: 'text', id: el.awId, text: field.value});
      };
      field.addEventListener('keydown', (event) => {
        if (event.key === 'Enter') send({t: 'text', id: el.awId, text: field.value});
        const dir = {ArrowUp: 1, ArrowDown: -1}[event.key];
        if (dir) {
          event.preventDefault();
          send({t: 'step', id: el.awId, dir});
        }
      });
      field.addEventListener('blur', give);
      up.addEventListener('click', () => send({t: 'step', id: el.awId, dir: 1}));
      down.addEventListener('click', () => send({t: 'step', id: el.awId, dir: -1}));
      return el;
    },
    update(el, c) {
      el.awId = c.id;
      el.awField = c.field;
      const field = el.firstChild;
      field.value = c.field;
      field.classList.toggle('aw-marked', c.marked);
      for (const part of el.children) part.disabled = !c.enabled;
    },
  };

  // A read-only log in a fixed-width font, selectable and copyable; after
  // new text it follows the end unless the user had scrolled up.
  AW.kinds.TEXT_VIEW = {
    create(c) {
      const el = make('pre', 'aw-text-view');
      el.tabIndex = 0;
      return el;
    },
    // The whole text ("lines"), or what follows the text held ("more"):
    // kept until the next frame, so that a run of updates lays the view
    // out once.
    update(el, c) {
      if (c.more === undefined) el.awText = {lines: c.lines, more: ''};
      else if (el.awText) el.awText.more += c.more;
      else el.awText = {lines: null, more: c.more};
      if (!el.awFrame) el.awFrame = requestAnimationFrame(() => AW.kinds.TEXT_VIEW.show(el));
    },
    show(el) {
      const {lines, more} = el.awText;
      el.awText = null;
      el.awFrame = 0;
      if (lines === el.textContent && !more) return;
      const atEnd = el.scrollTop + el.clientHeight >= el.scrollHeight - 2;
      if (lines !== null) el.textContent = lines;
      if (more) el.appendChild(document.createTextNode(more));
      if (atEnd) el.scrollTop = el.scrollHeight;
    },
  };

  // A row of tabs over the pages; a click on a tab, Ctrl+Tab and
  // Ctrl+Shift+Tab (where the browser lets them through), Alt+Page Down and
  // Alt+Page Up ask the program for another page.
  AW.kinds.TABS = {
    create(c) {
      const el = make('div', 'aw-tabs');
      el.awBar = make('div', 'aw-tab-bar', el);
      el.tabIndex = -1;
      el.addEventListener('keydown', (event) => {
        // Browsers keep Ctrl+Tab (and Ctrl+Page Up/Down) for their own tabs:
        // Alt+Page Down and Alt+Page Up do the same here.
        let step = 0;
        if (event.key === 'Tab' && event.ctrlKey) step = event.shiftKey ? -1 : 1;
        if (event.altKey && !event.ctrlKey && event.key === 'PageDown') step = 1;
        if (event.altKey && !event.ctrlKey && event.key === 'PageUp') step = -1;
        const n = el.awPages().length;
        if (!step || !n) return;
        event.preventDefault();
        event.stopPropagation(); // the innermost set takes it
        send({t: 'value', id: el.awId, value: (el.awValue + step + n) % n});
      });
      el.awPages = () => [...el.children].filter((p) => p.classList.contains('aw-tab-page'));
      return el;
    },
    childParent(el) { return el; },
    update(el, c) {
      el.awId = c.id;
      el.awValue = c.value;
      el.awBar.style.height = c.bar + 'px';
      AW.kinds.TABS.show(el);
    },
    // The tabs from the pages' labels; the page shown alone visible.
    show(el) {
      const pages = el.awPages();
      el.awBar.textContent = '';
      pages.forEach((page, i) => {
        const tab = make('button', 'aw-tab', el.awBar);
        tab.textContent = page.awLabel || '';
        tab.classList.toggle('aw-tab-shown', i === el.awValue);
        tab.addEventListener('click', () => send({t: 'value', id: el.awId, value: i}));
        // Hidden, not taken out: a page keeps its scroll positions.
        page.style.visibility = i === el.awValue ? '' : 'hidden';
        // The focus leaves a page hidden for the set, which keeps the keys.
        if (i !== el.awValue && page.contains(document.activeElement)) el.focus();
      });
    },
  };
  AW.kinds.TAB_PAGE = {
    create(c) { return make('div', 'aw-tab-page'); },
    update(el, c) {
      el.awLabel = c.text;
      if (el.parentElement && el.parentElement.awBar) AW.kinds.TABS.show(el.parentElement);
    },
  };

  // Tables: only the rows in view are asked for and drawn, so any number of
  // rows scrolls as fast as a few. A double click or Enter on a cell of an
  // editable column opens a field over it: Enter or leaving it sends the
  // text, Escape drops it. The arrow keys and Page Up and Down move the
  // cursor; Ctrl+Home and Ctrl+End go to the first and the last row. The
  // sizes (rows, header, columns) are the program's, as natively.
  const MARGIN_ROWS = 10, MOST_ROWS = 200;
  const T = AW.kinds.TABLE = {
    create(c) {
      const el = make('div', 'aw-table');
      el.tabIndex = 0;
      el.awHead = make('div', 'aw-table-head', el);
      el.awSpace = make('div', 'aw-table-space', el); // as tall as every row
      el.awRows = make('div', 'aw-table-rows', el.awSpace);
      el.awCells = new Map(); // row -> its texts, for the rows last sent
      el.awDrawn = '';        // the rows drawn, "first last"
      el.addEventListener('scroll', () => T.ask(el));
      el.addEventListener('keydown', (event) => T.key(el, event));
      el.addEventListener('mousedown', (event) => {
        const cell = event.target.closest('.aw-cell');
        if (!cell || event.button !== 0) return;
        const row = +cell.dataset.row, column = +cell.dataset.column;
        if (event.detail >= 2) T.edit(el, row, column);
        else T.cursor(el, row, column);
      });
      return el;
    },
    update(el, c) {
      el.awId = c.id;
      el.awDesc = c;
      if (!el.awCursor || !el.awCursor[0]) el.awCursor = c.cursor;
      if (el.awEditing && (!c.editable[el.awEditing[1] - 1] || !c.enabled)) T.endEdit(el, false);
      const width = c.row_header_width + c.columns * c.column_width;
      el.awHead.style.height = c.header_height + 'px';
      el.awHead.style.width = el.awSpace.style.width = width + 'px';
      el.awSpace.style.height = c.rows * c.row_height + 'px';
      el.awHead.textContent = '';
      make('div', 'aw-corner', el.awHead).style.width = c.row_header_width + 'px';
      c.headers.forEach((h) => {
        const cell = make('div', 'aw-head-cell', el.awHead);
        cell.style.width = c.column_width + 'px';
        cell.textContent = h;
      });
      // The cells may have changed: asked for again.
      el.awCells.clear();
      el.awDrawn = '';
      T.ask(el, true);
    },
    // The rows in view (and a few either side), from 1.
    inView(el) {
      const c = el.awDesc, h = c.row_height;
      const first = Math.max(1, Math.floor(el.scrollTop / h) + 1 - MARGIN_ROWS);
      const shown = Math.ceil(el.clientHeight / h) + 2 * MARGIN_ROWS;
      return [first, Math.min(c.rows, first + Math.min(shown, MOST_ROWS) - 1)];
    },
    ask(el, always) {
      if (!el.awDesc) return;
      const [first, last] = T.inView(el);
      let missing = always;
      for (let r = first; r <= last && !missing; ++r) missing = !el.awCells.has(r);
      if (missing) send({t: 'cells', id: el.awId, row: first, count: last - first + 1});
      else T.draw(el);
    },
    take(el, m) {
      m.cells.forEach((row, i) => el.awCells.set(m.row + i, row));
      // Only the rows near the view are kept.
      const [first, last] = T.inView(el);
      for (const r of el.awCells.keys())
        if (r < first - MOST_ROWS || r > last + MOST_ROWS) el.awCells.delete(r);
      el.awDrawn = '';
      T.draw(el);
    },
    // The rows in view drawn again when they are others or have changed.
    draw(el) {
      const c = el.awDesc;
      const [first, last] = T.inView(el);
      if (el.awDrawn === first + ' ' + last) return;
      el.awDrawn = first + ' ' + last;
      el.awRows.textContent = '';
      for (let r = first; r <= last; ++r) {
        const texts = el.awCells.get(r);
        if (!texts) {
          el.awDrawn = ''; // drawn in part: again when the rest comes
          continue;
        }
        const line = make('div', 'aw-row', el.awRows);
        line.style.top = (r - 1) * c.row_height + 'px';
        line.style.height = c.row_height + 'px';
        const number = make('div', 'aw-row-head', line);
        number.style.width = c.row_header_width + 'px';
        number.textContent = r;
        texts.forEach((text, k) => {
          const cell = make('div', 'aw-cell', line);
          cell.style.width = c.column_width + 'px';
          cell.dataset.row = r;
          cell.dataset.column = k + 1;
          cell.textContent = text;
          if (!c.editable[k]) cell.classList.add('aw-fixed');
        });
      }
      T.markCursor(el);
    },
    markCursor(el) {
      for (const old of el.awRows.querySelectorAll('.aw-cursor')) old.classList.remove('aw-cursor');
      const [row, column] = el.awCursor || [0, 0];
      const cell = el.awRows.querySelector(`.aw-cell[data-row="${row}"][data-column="${column}"]`);
      if (cell) cell.classList.add('aw-cursor');
    },
    cursor(el, row, column) {
      const c = el.awDesc;
      el.awCursor = [row, column];
      send({t: 'cursor', id: el.awId, row, column});
      // Into view, below the header.
      const top = (row - 1) * c.row_height, room = el.clientHeight - c.header_height;
      if (top < el.scrollTop) el.scrollTop = top;
      else if (top + c.row_height > el.scrollTop + room) el.scrollTop = top + c.row_height - room;
      T.markCursor(el);
      T.ask(el);
    },
    key(el, event) {
      if (el.awEditing || !el.awDesc || event.altKey) return;
      const c = el.awDesc, [row, column] = el.awCursor && el.awCursor[0] ? el.awCursor : [1, 1];
      const page = Math.max(1, Math.floor((el.clientHeight - c.header_height) / c.row_height) - 1);
      const moves = {
        ArrowUp: [row - 1, column], ArrowDown: [row + 1, column],
        ArrowLeft: [row, column - 1], ArrowRight: [row, column + 1],
        PageUp: [row - page, column], PageDown: [row + page, column],
      };
      let to = moves[event.key];
      if (event.ctrlKey && event.key === 'Home') to = [1, column];
      if (event.ctrlKey && event.key === 'End') to = [c.rows, column];
      if (event.key === 'Enter' && el.awCursor && el.awCursor[0]) {
        event.preventDefault();
        T.edit(el, row, column);
        return;
      }
      if (!to) return;
      event.preventDefault();
      event.stopPropagation();
      T.cursor(el, Math.min(Math.max(to[0], 1), c.rows), Math.min(Math.max(to[1], 1), c.columns));
    },
    edit(el, row, column) {
      const c = el.awDesc;
      if (!c.enabled || !c.editable[column - 1]) return;
      T.endEdit(el, true);
      T.cursor(el, row, column);
      const input = make('input', 'aw-cell-edit');
      input.value = (el.awCells.get(row) || [])[column - 1] || '';
      el.awEditing = [row, column];
      el.awEditor = input;
      input.addEventListener('keydown', (event) => {
        if (event.ctrlKey && event.key === 'Tab') return; // the tab pages take it
        event.stopPropagation();
        if (event.key === 'Enter') T.endEdit(el, true);
        if (event.key === 'Escape') T.endEdit(el, false);
      });
      input.addEventListener('mousedown', (event) => event.stopPropagation());
      input.addEventListener('blur', () => T.endEdit(el, true));
      // Over the cell, apart from the rows, which are drawn again as they come.
      input.style.top = (row - 1) * c.row_height + 'px';
      input.style.left = c.row_header_width + (column - 1) * c.column_width + 'px';
      input.style.width = c.column_width + 'px';
      input.style.height = c.row_height + 'px';
      el.awSpace.appendChild(input);
      // After the click that opened it has ended, so that it keeps the focus.
      setTimeout(() => {
        input.focus();
        input.select(); // typing replaces it
      }, 0);
    },
    endEdit(el, keep) {
      if (!el.awEditing) return;
      const [row, column] = el.awEditing, input = el.awEditor, text = input.value;
      el.awEditing = null;
      el.awEditor = null;
      input.remove();
      el.focus();
      if (!keep) return;
      const texts = el.awCells.get(row);
      if (texts) texts[column - 1] = text; // until the program's answer
      el.awDrawn = '';
      T.draw(el);
      send({t: 'cell', id: el.awId, row, column, text});
    },
  };
  AW.handlers.cells = (m) => {
    const el = AW.elements.get(m.id);
    if (el && el.awDesc) T.take(el, m);
  };
})();
