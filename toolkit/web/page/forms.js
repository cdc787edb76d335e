// The form dialog and the file dialogs, in the modal box the page shows a
// dialog in. The program checks what they send: the form's fields are
// marked by the program's answer, and the file dialogs list only the
// folders the program sends and ask for another by a listed name or a
// typed path.
'use strict';
(() => {
  const make = AW.child; // controls_more.js
  const answer = (d, fields) => AW.send(Object.assign({t: 'answer', dialog: d.dialog}, fields));
  // Each kind's body: (d, box) fills box, the dialog's body element.
  const register = (type, fill) => {
    AW.dialog.kinds[type] = (d) => {
      const box = make('div', 'aw-dialog-body aw-dialog-' + type.replace('_', '-'));
      fill(d, box);
      return box;
    };
  };
  // The same dialog sent again (a new folder, a note, a question) shows
  // its new body in the box already open.
  const show = AW.handlers.dialog;
  AW.handlers.dialog = (m) => {
    const open = AW.dialogs.find((o) => o.number === m.dialog);
    const kind = AW.dialog.kinds[m.type];
    if (!open || !kind) return show(m);
    const box = open.el.querySelector('.aw-dialog');
    box.replaceChild(kind(m), box.lastChild);
  };
  AW.dialogBox = (number) => {
    const open = AW.dialogs.find((o) => o.number === number);
    return open ? open.el.querySelector('.aw-dialog-body') : null;
  };
  const buttons = (box, list) => {
    const row = make('div', 'aw-dialog-buttons', box);
    return list.map(([label, act]) => {
      const b = make('button', '', row, label);
      b.addEventListener('click', act);
      return b;
    });
  };

  // One labelled field a value (a check box for a single logical), OK and
  // Cancel. Each change sends the texts; OK stays off while a field is
  // marked, and Return answers OK only then.
  register('form', (d, box) => {
    const grid = make('div', 'aw-form', box);
    const inputs = d.fields.map((f) => {
      make('label', 'aw-form-label', grid, f.label);
      const input = make('input', '', grid);
      if (f.check) {
        input.type = 'checkbox';
        input.checked = f.text === 'T';
      } else {
        input.type = 'text';
        input.value = f.text;
      }
      return input;
    });
    const texts = () => inputs.map((i) => (i.type === 'checkbox' ? (i.checked ? 'T' : 'F') : i.value));
    const [ok] = buttons(box, [['OK', () => answer(d, {button: 'ok', texts: texts()})],
                               ['Cancel', () => answer(d, {button: 'cancel'})]]);
    const mark = (marked) => {
      inputs.forEach((i, k) => i.classList.toggle('aw-marked', !!marked[k]));
      ok.disabled = marked.some((m) => m);
    };
    mark(d.marked);
    for (const i of inputs) {
      i.addEventListener(i.type === 'checkbox' ? 'change' : 'input',
                         () => answer(d, {button: 'check', texts: texts()}));
      i.addEventListener('keydown', (event) => {
        if (event.key === 'Enter' && !ok.disabled) ok.click();
      });
    }
    box.awMark = mark;
    box.addEventListener('keydown', (event) => {
      if (event.key === 'Escape') answer(d, {button: 'cancel'});
    });
    setTimeout(() => { if (inputs.length) inputs[0].focus(); }, 0);
  });
  AW.handlers.form_marks = (m) => {
    const box = AW.dialogBox(m.dialog);
    if (box && box.awMark) box.awMark(m.marked);
  };

  // The file dialogs: the folder the program lists, its sub-folders and the
  // files of the chosen type; a name or path typed in the field. A double
  // click opens a folder or chooses a file; Return takes the typed text.
  const fileDialog = (save) => (d, box) => {
    box.addEventListener('keydown', (event) => {
      if (event.key !== 'Escape') return;
      // Escape answers No to the replace question, else cancels.
      answer(d, d.replace ? {button: 'replace', replace: false} : {button: 'cancel'});
    });
    if (d.message) make('div', 'aw-dialog-message', box, d.message);
    const top = make('div', 'aw-file-top', box);
    const up = make('button', '', top, 'Up');
    up.addEventListener('click', () => answer(d, {button: 'browse', up: true}));
    make('span', 'aw-file-folder', top, d.folder);
    const list = make('div', 'aw-file-list', box);
    list.tabIndex = 0;
    const field = make('input', 'aw-file-name', box);
    field.type = 'text';
    field.value = d.name;
    d.entries.forEach((e) => {
      const row = make('div', e.folder ? 'aw-file-entry aw-folder' : 'aw-file-entry', list,
                       e.name + (e.folder ? '/' : ''));
      row.addEventListener('click', () => {
        for (const r of list.children) r.classList.remove('aw-chosen');
        row.classList.add('aw-chosen');
        if (!e.folder) field.value = e.name;
      });
      row.addEventListener('dblclick', () =>
          answer(d, e.folder ? {button: 'browse', folder: e.name} : {button: 'ok', file: e.name}));
    });
    if (d.types.length) {
      const types = make('select', 'aw-file-types', make('div', 'aw-file-type-row', box));
      // All the types in view, a click choosing one.
      types.size = Math.max(2, Math.min(d.types.length, 4));
      d.types.forEach((label) => { make('option', '', types).text = label; });
      types.selectedIndex = d.filter;
      types.addEventListener('change', () => answer(d, {button: 'browse', filter: types.selectedIndex}));
    }
    if (d.note) make('div', 'aw-file-note', box, d.note);
    const take = () => {
      const typed = field.value;
      if (!typed) return;
      const listed = d.entries.find((e) => e.name === typed);
      answer(d, listed ? (listed.folder ? {button: 'browse', folder: typed}
                                        : {button: 'ok', file: typed})
                       : {button: 'ok', path: typed});
    };
    const [ok] = buttons(box, [[save ? 'Save' : 'Open', take],
                               ['Cancel', () => answer(d, {button: 'cancel'})]]);
    field.addEventListener('input', () => { ok.disabled = !field.value; });
    field.addEventListener('keydown', (event) => { if (event.key === 'Enter') take(); });
    ok.disabled = !field.value;
    if (d.replace) {
      // Saving over a file that exists: asked first, No goes back.
      const ask = make('div', 'aw-file-replace', box);
      make('div', '', ask, d.replace + ' exists already. Do you want to replace it?');
      buttons(ask, [['Yes', () => answer(d, {button: 'replace', replace: true})],
                    ['No', () => answer(d, {button: 'replace', replace: false})]]);
      setTimeout(() => ask.querySelector('button').focus(), 0);
    } else {
      setTimeout(() => {
        field.focus();
        field.setSelectionRange(field.value.length, field.value.length);
      }, 0);
    }
  };
  register('file_open', fileDialog(false));
  register('file_save', fileDialog(true));
})();
