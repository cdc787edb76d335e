// Tables: the cells live in the table's store (tables.h); nothing to draw.
#include "internal.h"
#include "tables.h"

namespace apptk::headless {

void backend_redraw_table(Control *table) {
  (void)table;
}

Control *new_table(Control *parent, Rect r, int rows, int columns, MenuAction action) {
  Control *c = new_table_record(parent, r, rows, columns, action);
  return c && add_to_window(parent, c) ? c : nullptr;
}

} // namespace apptk::headless
