// Tables: a virtual list view (LVS_OWNERDATA | LVS_REPORT) that asks for the
// texts of the cells in view only, from the table's store (common/tables.h);
// its first column holds the row numbers. A click chooses a cell (Left and
// Right move along the row); a double click or Enter on a cell of an
// editable column places an EDIT over the cell: Enter or leaving it keeps
// the text and runs the action, Escape drops it. Ctrl+Home and Ctrl+End
// (the list view's Home and End) go to the first and the last row.
#include "internal.h"
#include "show_changes.h"
#include "tables.h"

#include <algorithm>
#include <commctrl.h>
#include <string>
#include <vector>

namespace apptk::win32 {
namespace {

// What a table's window keeps beside its record: the cell being edited
// and the column chosen (the list view selects whole rows).
struct Grid {
  Control *c = nullptr;
  HWND editor = nullptr;
  WNDPROC edit_proc = nullptr;
  int edit_row = -1, edit_column = -1; // from 0; column from 0 over the data columns
  int column = 0;
  std::string text; // the text handed out for the cell last asked for
};

Grid *grid_of(HWND list) {
  Control *c = control_of(list);
  return c && c->kind == KIND_TABLE ? static_cast<Grid *>(GetPropA(list, "apptk.grid")) : nullptr;
}

void end_edit(Grid *g, bool keep) {
  if (!g->editor)
    return;
  const int row = g->edit_row, column = g->edit_column;
  HWND editor = g->editor;
  g->editor = nullptr; // before DestroyWindow, whose focus loss comes back here
  char buffer[4096];
  GetWindowTextA(editor, buffer, sizeof buffer);
  DestroyWindow(editor);
  Control *c = g->c;
  SetFocus(hwnd_of(c));
  InvalidateRect(hwnd_of(c), nullptr, FALSE);
  if (keep)
    table_cell_edited(c, row + 1, column + 1, buffer);
}

LRESULT CALLBACK editor_proc(HWND edit, UINT msg, WPARAM wp, LPARAM lp) {
  Grid *g = grid_of(GetParent(edit));
  WNDPROC own = g ? g->edit_proc : reinterpret_cast<WNDPROC>(GetPropA(edit, "apptk.proc"));
  if (g && g->editor == edit) {
    if (msg == WM_KEYDOWN && (wp == VK_RETURN || wp == VK_ESCAPE)) {
      end_edit(g, wp == VK_RETURN);
      return 0;
    }
    if (msg == WM_CHAR && (wp == '\r' || wp == 27))
      return 0; // no beep
    if (msg == WM_GETDLGCODE)
      return DLGC_WANTALLKEYS;
    if (msg == WM_KILLFOCUS) {
      LRESULT r = CallWindowProcA(own, edit, msg, wp, lp);
      end_edit(g, true);
      return r;
    }
  }
  return CallWindowProcA(own, edit, msg, wp, lp);
}

void choose(Grid *g, int row, int column) {
  if (TableStore *s = table_store(g->c)) {
    g->column = std::clamp(column, 0, s->columns() - 1);
    s->set_cursor(row + 1, g->column + 1);
  }
}

void start_edit(Grid *g, int row, int column) {
  TableStore *s = table_store(g->c);
  HWND list = hwnd_of(g->c);
  if (!s || row < 0 || column < 0 || !s->editable(column + 1) || !IsWindowEnabled(list))
    return;
  end_edit(g, true);
  choose(g, row, column);
  ListView_EnsureVisible(list, row, FALSE);
  RECT r;
  ListView_GetSubItemRect(list, row, column + 1, LVIR_LABEL, &r);
  g->edit_row = row, g->edit_column = column;
  g->editor = CreateWindowExA(0, "EDIT", s->cell(row + 1, column + 1).c_str(),
                              WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, r.left, r.top,
                              r.right - r.left, r.bottom - r.top, list, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
  SendMessageA(g->editor, WM_SETFONT, reinterpret_cast<WPARAM>(hfont_of(g->c->font)), FALSE);
  g->edit_proc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(g->editor, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(editor_proc)));
  SendMessageA(g->editor, EM_SETSEL, 0, -1); // all of it: typing replaces it
  SetFocus(g->editor);
}

WNDPROC list_view_proc = nullptr; // the class's own, which ours hands on to

// The grid goes with its window.
LRESULT CALLBACK table_proc(HWND list, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCDESTROY) {
    delete static_cast<Grid *>(RemovePropA(list, "apptk.grid"));
  }
  return CallWindowProcA(list_view_proc, list, msg, wp, lp);
}

// The cell under a point of the list view, from 0 over the data columns.
bool cell_at(HWND list, POINT at, int &row, int &column) {
  LVHITTESTINFO hit = {};
  hit.pt = at;
  if (ListView_SubItemHitTest(list, &hit) < 0 || hit.iItem < 0)
    return false;
  row = hit.iItem;
  column = hit.iSubItem - 1;
  return column >= 0;
}

void set_columns(Control *c, int columns) {
  HWND list = hwnd_of(c);
  const int digit = app_font_width(c->font, "0", 1);
  LVCOLUMNA col = {};
  col.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
  col.fmt = LVCFMT_RIGHT;
  col.cx = digit * 7 + 12;
  col.pszText = const_cast<char *>("");
  ListView_InsertColumn(list, 0, &col);
  col.fmt = LVCFMT_LEFT;
  col.cx = std::max(80, app_font_width(c->font, "-0.12345678E+00", 15) + 10);
  for (int i = 1; i <= columns; ++i)
    ListView_InsertColumn(list, i, &col);
}

} // namespace

bool table_notify(const NMHDR *n, LRESULT &result) {
  Grid *g = grid_of(n->hwndFrom);
  if (!g)
    return false;
  TableStore *s = table_store(g->c);
  if (!s)
    return false;
  HWND list = n->hwndFrom;
  result = 0;
  switch (n->code) {
  case LVN_GETDISPINFOA: {
    LVITEMA &item = reinterpret_cast<NMLVDISPINFOA *>(const_cast<NMHDR *>(n))->item;
    if (item.mask & LVIF_TEXT) {
      g->text = item.iSubItem == 0 ? std::to_string(item.iItem + 1)
                                   : s->cell(item.iItem + 1, item.iSubItem);
      lstrcpynA(item.pszText, g->text.c_str(), item.cchTextMax);
    }
    return true;
  }
  case NM_CLICK:
  case NM_DBLCLK: {
    const NMITEMACTIVATE *a = reinterpret_cast<const NMITEMACTIVATE *>(n);
    int row, column;
    if (cell_at(list, a->ptAction, row, column)) {
      choose(g, row, column);
      if (n->code == NM_DBLCLK)
        start_edit(g, row, column);
    }
    return true;
  }
  case LVN_KEYDOWN: {
    const WORD key = reinterpret_cast<const NMLVKEYDOWN *>(n)->wVKey;
    const int row = ListView_GetNextItem(list, -1, LVNI_FOCUSED);
    if (key == VK_RETURN)
      start_edit(g, row, g->column);
    else if (key == VK_LEFT || key == VK_RIGHT) {
      choose(g, row, g->column + (key == VK_LEFT ? -1 : 1));
      InvalidateRect(list, nullptr, FALSE);
    } else if (row >= 0)
      choose(g, row, g->column);
    return true;
  }
  case LVN_ITEMCHANGED: {
    const NMLISTVIEW *v = reinterpret_cast<const NMLISTVIEW *>(n);
    if (v->iItem >= 0 && (v->uNewState & LVIS_FOCUSED))
      choose(g, v->iItem, g->column);
    return true;
  }
  default:
    return false;
  }
}

void backend_redraw_table(Control *table) {
  HWND list = hwnd_of(table);
  Grid *g = grid_of(list);
  TableStore *s = table_store(table);
  if (!g || !s)
    return;
  if (g->editor && !s->editable(g->edit_column + 1))
    end_edit(g, false);
  for (int i = 1; i <= s->columns(); ++i) {
    LVCOLUMNA col = {};
    col.mask = LVCF_TEXT;
    col.pszText = const_cast<char *>(s->header(i).c_str());
    ListView_SetColumn(list, i, &col);
  }
  InvalidateRect(list, nullptr, FALSE);
}

} // namespace apptk::win32

namespace apptk::win32 {

Control *new_table(Control *parent, Rect r, int rows, int columns, MenuAction action) {
  Control *c = new_table_record(parent, r, rows, columns, action);
  if (!c)
    return nullptr;
  HWND list = child_window(c, parent, WC_LISTVIEWA, "",
                           WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL |
                               LVS_SHOWSELALWAYS);
  if (!list)
    return nullptr;
  Grid *g = new Grid;
  g->c = c;
  SetPropA(list, "apptk.grid", g);
  list_view_proc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(table_proc)));
  ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  set_columns(c, columns);
  ListView_SetItemCountEx(list, rows, LVSICF_NOINVALIDATEALL);
  layout_window(parent);
  return c;
}

} // namespace apptk::win32
