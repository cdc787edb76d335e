// Tables: the cells live in the table's store (tables.h). The page is told
// the table's size, headers, editable columns and cursor, never its cells:
// it asks for the rows in view as the user scrolls ({"t":"cells"}) and is
// sent those alone, so a table of 100,000 rows costs what its window
// shows. A change marks the table; the page then asks again for its rows.
// An edit of a cell of an editable column comes back as {"t":"cell"}.
#include "internal.h"
#include "page_sync.h"
#include "show_changes.h"
#include "tables.h"

#include <algorithm>
#include <string>

namespace apptk {
namespace web {

using nlohmann::json;

namespace {

// The most rows one request is answered with: a tall window's worth.
constexpr long long MOST_ROWS = 200;

// The cell a message names, from 1, when the table has it.
bool cell_field(const json &m, const TableStore &s, long long &row, long long &column) {
  if (!int_field(m, "row", row) || !int_field(m, "column", column))
    return false;
  if (row < 1 || row > s.rows() || column < 1 || column > s.columns()) {
    ignored(m, "a cell the table does not have");
    return false;
  }
  return true;
}

void send_cells(Control *c, const TableStore &s, long long first, long long count) {
  json rows = json::array();
  const long long last = std::min<long long>(s.rows(), first + count - 1);
  for (long long r = first; r <= last; ++r) {
    json row = json::array();
    for (int k = 1; k <= s.columns(); ++k)
      row.push_back(s.cell(static_cast<int>(r), k));
    rows.push_back(std::move(row));
  }
  page_send(json{{"t", "cells"}, {"id", handle_of(c)}, {"row", first}, {"cells", std::move(rows)}});
}

} // namespace

void backend_redraw_table(Control *table) {
  page_update(table);
  show_change();
}

Control *new_table(Control *parent, Rect r, int rows, int columns, MenuAction action) {
  return page_added(headless::new_table(parent, r, rows, columns, action));
}

// "rows", "columns", "headers", "editable" (a flag a column), "cursor"
// ([row, column] from 1; 0, 0 before any).
void describe_TABLE(Control *c, json &out) {
  const TableStore *s = table_store(c);
  if (!s)
    return;
  out["rows"] = s->rows();
  out["columns"] = s->columns();
  json headers = json::array(), editable = json::array();
  for (int k = 1; k <= s->columns(); ++k) {
    headers.push_back(s->header(k));
    editable.push_back(s->editable(k));
  }
  out["headers"] = std::move(headers);
  out["editable"] = std::move(editable);
  out["cursor"] = {s->cursor_row(), s->cursor_column()};
  // The sizes the native grid gives: rows and header by the font, columns
  // as wide as a REAL's longest text, the row numbers' column as its largest.
  AppFont *f = c->font;
  out["row_height"] = f->height + 6;
  out["header_height"] = f->height + 8;
  out["column_width"] = std::max(80, app_font_width(f, "-0.12345678E+00", 15) + 10);
  const std::string widest(std::to_string(s->rows()).size() + 1, '0');
  out["row_header_width"] = app_font_width(f, widest.c_str(), static_cast<int>(widest.size())) + 12;
}

// {"t":"cells","row":FIRST,"count":N}: rows FIRST.. for the view;
// {"t":"cursor","row","column"}: the cell the user selected;
// {"t":"cell","row","column","text"}: a cell of an editable column edited.
void on_TABLE_message(Control *c, const json &m) {
  TableStore *s = table_store(c);
  if (!s)
    return;
  long long row = 0, column = 0, count = 0;
  if (m["t"] == "cells") {
    if (!int_field(m, "row", row) || !int_field(m, "count", count))
      return;
    if (row < 1 || row > s->rows() || count < 1 || count > MOST_ROWS)
      return ignored(m, "rows the table does not have, or too many at once");
    return send_cells(c, *s, row, count);
  }
  if (m["t"] == "cursor") {
    if (cell_field(m, *s, row, column))
      s->set_cursor(static_cast<int>(row), static_cast<int>(column));
    return;
  }
  if (m["t"] != "cell")
    return ignored(m, "a table takes cells, cursor or cell");
  std::string text;
  if (!cell_field(m, *s, row, column) || !string_field(m, "text", text))
    return;
  if (!s->editable(static_cast<int>(column)) || c->disabled)
    return ignored(m, "an edit of a column that is not editable");
  table_cell_edited(c, static_cast<int>(row), static_cast<int>(column), text.c_str());
  if (live_control(c, KIND_TABLE))
    page_update(c); // the page asks again for the cell as the store now holds it
}

} // namespace web
} // namespace apptk
