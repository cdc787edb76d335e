// Tables and tab pages over the records: what every backend shares. A
// table's cells live in its TableStore (its record's data); a set of tab
// pages places its pages under its row of tabs.
#ifndef APPTK_TABLES_H
#define APPTK_TABLES_H

#include "records.h"
#include "table_store.h"

namespace apptk {

// The store of a live table, else null.
TableStore *table_store(Control *t);
// A new table record of parent's with its store (rows and columns at least
// 1, else null), for the backend to give a widget.
Control *new_table_record(Control *parent, Rect r, int rows, int columns, MenuAction action);
void release_table(Control *t);
// The user has edited the cell: its new text, the cursor there, then the
// table's action.
void table_cell_edited(Control *t, int row, int column, const char *text);

// The height of the row of tabs in a set of tab pages, at its font.
int tab_bar_height(const Control *tabs);
// Sets each page's area: the set's own area less the row of tabs.
void place_tab_pages(Control *tabs);
// c's area relative to its window's client area: a control placed by its
// rectangle in a tab page sits relative to the page.
Rect window_rect(const Control *c);

} // namespace apptk

#endif
