/*
 * Ties each table control to the TableStore it owns, and works out where tab pages and the
 * controls on them sit. Calls from the program look the store up by a kind check, test the column
 * or cell, change the store, then redraw through the backend. A user's edit comes in through
 * table_cell_edited instead, which updates the store and runs the table's action. All of it relies
 * on the record's data pointing to its store from new_table_record until release_table.
 */
#include "tables.h"

#include "backend.h"
#include "containers.h"
#include "show_changes.h"

#include <cmath>
#include <limits>
#include <new>

namespace apptk {

TableStore *table_store(Control *t) {
  return live_control(t, KIND_TABLE) ? static_cast<TableStore *>(t->data) : nullptr;
}

Control *new_table_record(Control *parent, Rect r, int rows, int columns, MenuAction action) {
  if (rows < 1 || columns < 1)
    return nullptr;
  TableStore *store = new (std::nothrow) TableStore(rows, columns);
  if (!store)
    return nullptr;
  Control *c = new_window_control(parent, KIND_TABLE, r, "", action);
  // No record took the store over, so it is still ours to free.
  if (!c) {
    delete store;
    return nullptr;
  }
  c->data = store;
  return c;
}

void release_table(Control *t) {
  delete static_cast<TableStore *>(t->data);
  // With data null, table_store gives null for this record and a second release deletes nothing.
  t->data = nullptr;
}

void table_cell_edited(Control *t, int row, int column, const char *text) {
  TableStore *s = table_store(t);
  if (!s || !s->has_cell(row, column))
    return;
  // Text and cursor are set before the action runs, so an action that asks for the cursor and its
  // cell gets this edit.
  s->set_cell(row, column, text);
  s->set_cursor(row, column);
  run_action(t);
}

int tab_bar_height(const Control *tabs) {
  return app_font_height(tabs->font) + 12;
}

void place_tab_pages(Control *tabs) {
  const int bar = tab_bar_height(tabs);
  const Rect a = tabs->area;
  // Pages are placed in window coordinates. With a 28 pixel bar, a set at y 10 and 200 high gives
  // pages at y 38, 172 high; a set only 20 high gives height 0, not -8.
  for (Control *page = tabs->first_child; page; page = page->next)
    page->area = app_new_rect(a.x, a.y + bar, a.width, a.height > bar ? a.height - bar : 0);
}

Rect window_rect(const Control *c) {
  Rect r = c->area;
  if (c->parent && c->parent->kind == KIND_TAB_PAGE && !is_container(c)) {
    const Rect page = c->parent->area; // a page's own area is the window's
    r.x += page.x;
    r.y += page.y;
  }
  return r;
}

} // namespace apptk

using namespace apptk;

namespace {

// The operations that name a column or a cell: the store, or the code.
int check_column(Control *t, TableStore *&s, int column) {
  s = table_store(t);
  if (!s)
    return APP_TABLE_NOT_A_TABLE;
  return s->has_column(column) ? APP_TABLE_OK : APP_TABLE_OUT_OF_RANGE;
}

int check(Control *t, TableStore *&s, int row, int column) {
  // The column check comes first because it also fills s; has_cell needs a store that is not null.
  const int code = check_column(t, s, column);
  if (code != APP_TABLE_OK)
    return code;
  return s->has_cell(row, column) ? APP_TABLE_OK : APP_TABLE_OUT_OF_RANGE;
}

int changed(Control *t) {
  backend_redraw_table(t);
  show_change();
  return APP_TABLE_OK;
}

} // namespace

void app_get_table_size(Control *t, int *rows, int *columns) {
  TableStore *s = table_store(t);
  *rows = s ? s->rows() : 0;
  *columns = s ? s->columns() : 0;
}

int app_set_table_header(Control *t, int column, const char *text) {
  TableStore *s;
  const int code = check_column(t, s, column);
  if (code != APP_TABLE_OK)
    return code;
  s->set_header(column, text);
  return changed(t);
}

int app_set_table_cell(Control *t, int row, int column, const char *text) {
  TableStore *s;
  const int code = check(t, s, row, column);
  if (code != APP_TABLE_OK)
    return code;
  s->set_cell(row, column, text);
  return changed(t);
}

const char *app_get_table_cell(Control *t, int row, int column) {
  TableStore *s;
  // Null means no such table or cell, while a cell never set gives "". The pointer is into the
  // store and lasts until the cell changes.
  return check(t, s, row, column) == APP_TABLE_OK ? s->cell(row, column).c_str() : nullptr;
}

int app_set_table_column_real(Control *t, int column, int n, const float *x) {
  TableStore *s;
  const int code = check_column(t, s, column);
  if (code != APP_TABLE_OK)
    return code;
  // n may be less than the row count; the rows below n keep their texts.
  if (n < 0 || n > s->rows())
    return APP_TABLE_OUT_OF_RANGE;
  for (int i = 0; i < n; ++i)
    s->set_cell(i + 1, column, real_text(x[i]).c_str());
  return changed(t);
}

int app_get_table_column_real(Control *t, int column, int n, float *x) {
  TableStore *s;
  const int code = check_column(t, s, column);
  if (code != APP_TABLE_OK)
    return code;
  if (n < 0 || n > s->rows())
    return APP_TABLE_OUT_OF_RANGE;
  int not_numbers = 0;
  for (int i = 0; i < n; ++i)
    if (!read_real(s->cell(i + 1, column), x[i])) {
      // For example, cells "1.5", "" and "abc" give 1.5, NaN, NaN and a result of 2. A cell that
      // reads as NaN itself is not counted.
      x[i] = std::numeric_limits<float>::quiet_NaN();
      ++not_numbers;
    }
  return not_numbers;
}

int app_set_table_editable(Control *t, int column, int editable) {
  TableStore *s;
  const int code = check_column(t, s, column);
  if (code != APP_TABLE_OK)
    return code;
  s->set_editable(column, editable != 0);
  return changed(t); // an edit open in a column that no longer takes one ends
}

void app_get_table_cursor(Control *t, int *row, int *column) {
  TableStore *s = table_store(t);
  *row = s ? s->cursor_row() : 0;
  *column = s ? s->cursor_column() : 0;
}
