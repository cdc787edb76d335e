// The form dialog: an in-memory dialog of labelled fields, one a value,
// with OK and Cancel. A field whose text is not of its kind turns red and
// OK stays off until every field is mended. Return answers OK, Escape
// cancels.
#include "dialog_template.h"
#include "form_values.h"
#include "internal.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace apptk::win32 {
namespace {

enum { ID_FIELD = 200 }; // field i is ID_FIELD + 2 i, its label one less

struct Form {
  const AppField *fields;
  int n;
  std::vector<bool> good;
  std::vector<std::string> texts;
  HBRUSH marked;
};

// Pixels per 4 horizontal and per 8 vertical dialog units in "MS Shell
// Dlg" 8, the dialog's font: its average character width and its height.
SIZE dialog_unit() {
  HDC dc = GetDC(nullptr);
  HFONT font = CreateFontA(-MulDiv(8, GetDeviceCaps(dc, LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, 0, 0,
                           0, DEFAULT_CHARSET, 0, 0, 0, 0, "MS Shell Dlg");
  HGDIOBJ old = SelectObject(dc, font ? font : GetStockObject(DEFAULT_GUI_FONT));
  TEXTMETRICA tm{};
  SIZE unit{8, 16};
  if (GetTextMetricsA(dc, &tm) && tm.tmAveCharWidth > 0 && tm.tmHeight > 0)
    unit = {tm.tmAveCharWidth, tm.tmHeight};
  SelectObject(dc, old);
  if (font)
    DeleteObject(font);
  ReleaseDC(nullptr, dc);
  return unit;
}

bool is_check(const AppField &f) {
  return f.kind == APP_FIELD_LOGICAL && f.count <= 1;
}

std::string text_of(HWND dlg, int id) {
  HWND w = GetDlgItem(dlg, id);
  std::vector<char> text(static_cast<std::size_t>(GetWindowTextLengthA(w)) + 1, '\0');
  GetWindowTextA(w, text.data(), static_cast<int>(text.size()));
  return text.data();
}

// Marks each field that does not hold its kind; OK only when none does.
void check(HWND dlg, Form *form) {
  bool all = true;
  std::vector<std::string> values;
  for (int i = 0; i < form->n; ++i) {
    if (is_check(form->fields[i]))
      continue;
    const bool good = form_values(form->fields[i], text_of(dlg, ID_FIELD + 2 * i), values);
    if (good != form->good[i]) {
      form->good[i] = good;
      InvalidateRect(GetDlgItem(dlg, ID_FIELD + 2 * i), nullptr, TRUE);
    }
    all = all && good;
  }
  EnableWindow(GetDlgItem(dlg, IDOK), all);
}

INT_PTR CALLBACK form_proc(HWND dlg, UINT msg, WPARAM wp, LPARAM lp) {
  Form *form = reinterpret_cast<Form *>(GetWindowLongPtrA(dlg, DWLP_USER));
  switch (msg) {
  case WM_INITDIALOG: {
    SetWindowLongPtrA(dlg, DWLP_USER, lp);
    form = reinterpret_cast<Form *>(lp);
    for (int i = 0; i < form->n; ++i) {
      const AppField &f = form->fields[i];
      if (is_check(f)) {
        const bool on = form_check_on(f);
        CheckDlgButton(dlg, ID_FIELD + 2 * i, on ? BST_CHECKED : BST_UNCHECKED);
      } else {
        SetDlgItemTextA(dlg, ID_FIELD + 2 * i, f.value ? f.value : "");
      }
    }
    check(dlg, form);
    return TRUE; // the focus goes to the first field
  }
  case WM_CTLCOLOREDIT: {
    const int id = GetDlgCtrlID(reinterpret_cast<HWND>(lp));
    const int i = (id - ID_FIELD) / 2;
    if (form && id >= ID_FIELD && i < form->n && !form->good[i]) {
      SetBkColor(reinterpret_cast<HDC>(wp), RGB(255, 190, 190));
      return reinterpret_cast<INT_PTR>(form->marked);
    }
    break;
  }
  case WM_COMMAND:
    if (HIWORD(wp) == EN_CHANGE && form) {
      check(dlg, form);
      return TRUE;
    }
    if (LOWORD(wp) == IDOK && form) {
      if (!IsWindowEnabled(GetDlgItem(dlg, IDOK)))
        return TRUE; // Return while a field is marked
      for (int i = 0; i < form->n; ++i)
        form->texts.push_back(is_check(form->fields[i])
                                  ? (IsDlgButtonChecked(dlg, ID_FIELD + 2 * i) ? "T" : "F")
                                  : text_of(dlg, ID_FIELD + 2 * i));
      EndDialog(dlg, IDOK);
      return TRUE;
    }
    if (LOWORD(wp) == IDCANCEL) {
      EndDialog(dlg, IDCANCEL);
      return TRUE;
    }
    break;
  }
  return FALSE;
}

} // namespace
} // namespace apptk::win32

namespace apptk::win32 {

char *ask_form(App *app, const char *title, const AppField *fields, int nfields) {
  if (!live_app(app) || nfields < 0 || nfields > 1000)
    return nullptr;
  // Dialog units: a label column as wide as the longest label, 4 units a
  // character; rows of 14.
  int label_w = 20;
  for (int i = 0; i < nfields; ++i)
    label_w = std::max(
        label_w, 4 * static_cast<int>(std::strlen(fields[i].label ? fields[i].label : "")) + 4);
  const short row = 16, m = 7;
  // The screen in dialog units of the dialog's font: as many rows as its
  // height holds, then another column, the fields narrower to fit its width.
  SIZE unit = dialog_unit();
  const int screen_w = GetSystemMetrics(SM_CXSCREEN) * 4 / unit.cx;
  const int screen_h = GetSystemMetrics(SM_CYSCREEN) * 8 / unit.cy;
  const int rows = std::max(1, std::min(nfields, (screen_h - 2 * m - 20 - 30) / row));
  const int columns = std::max(1, (nfields + rows - 1) / rows);
  const int room_w = (screen_w - m - 10) / columns - m - label_w - 4;
  const short field_w = static_cast<short>(std::max(40, std::min(170, room_w)));
  const int column_w = m + label_w + 4 + field_w;
  const short w = static_cast<short>(columns * column_w + m);
  const short h = static_cast<short>(m + rows * row + 6 + 14 + m);
  Template t;
  t.dword(DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU);
  t.dword(0);
  t.word(static_cast<WORD>(2 * nfields + 2));
  for (short v : {short(0), short(0), w, h})
    t.word(static_cast<WORD>(v));
  t.word(0);
  t.word(0);
  t.text(title ? title : "");
  t.word(8);
  t.text("MS Shell Dlg");
  for (int i = 0; i < nfields; ++i) {
    const short y = static_cast<short>(m + (i % rows) * row);
    const short x0 = static_cast<short>(m + (i / rows) * column_w);
    t.item(SS_RIGHT | SS_NOPREFIX, x0, static_cast<short>(y + 2), static_cast<short>(label_w), 10,
           static_cast<WORD>(ID_FIELD + 2 * i - 1), 0x82, fields[i].label ? fields[i].label : "");
    const short x = static_cast<short>(x0 + label_w + 4);
    if (is_check(fields[i]))
      t.item(WS_TABSTOP | BS_AUTOCHECKBOX, x, y, 12, 12, static_cast<WORD>(ID_FIELD + 2 * i), 0x80,
             "");
    else
      t.item(WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, x, y, field_w, 13,
             static_cast<WORD>(ID_FIELD + 2 * i), 0x81, "");
  }
  const short by = static_cast<short>(h - m - 14);
  t.item(WS_TABSTOP | BS_DEFPUSHBUTTON, static_cast<short>(w - m - 104), by, 50, 14, IDOK, 0x80,
         "OK");
  t.item(WS_TABSTOP | BS_PUSHBUTTON, static_cast<short>(w - m - 50), by, 50, 14, IDCANCEL, 0x80,
         "Cancel");
  Form form{fields,
            nfields,
            std::vector<bool>(static_cast<std::size_t>(nfields), true),
            {},
            CreateSolidBrush(RGB(255, 190, 190))};
  INT_PTR answer = DialogBoxIndirectParamA(GetModuleHandleA(nullptr), t.get(), dialog_owner(app),
                                           form_proc, reinterpret_cast<LPARAM>(&form));
  DeleteObject(form.marked);
  return answer == IDOK ? form_answer(fields, form.texts) : nullptr;
}

} // namespace apptk::win32
