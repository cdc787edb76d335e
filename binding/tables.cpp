// Tables: creation, headers and cells, real columns, editable columns and
// the cursor. Every row and column is checked against the table's size
// here, so a mistake gets a line that says which and what the table has.
#include "appwrap.h"

#include "application.h"
#include "handles.h"
#include "report.h"
#include "text.h"

#include <cstdlib>
#include <vector>

using namespace appwrap;

namespace {

struct Size {
  int rows, columns;
};

// Asks the toolkit each time, so the checks use the table's present size.
Size size_of(Control *t) {
  Size s;
  app_get_table_size(t, &s.rows, &s.columns);
  return s;
}

// Columns count from 1: in a table of 3 columns, 0 and 4 are refused. The report does not return,
// so code after this call can rely on the column.
void check_column(Control *t, fint column, Entry entry) {
  const Size s = size_of(t);
  if (column < 1 || column > s.columns)
    report_and_exit(entry, "column %d is outside the table's columns 1..%d",
                    static_cast<int>(column), s.columns);
}

// The row is tested first, so when both are wrong the report is about the row.
void check_cell(Control *t, fint row, fint column, Entry entry) {
  const Size s = size_of(t);
  if (row < 1 || row > s.rows)
    report_and_exit(entry, "row %d is outside the table's rows 1..%d", static_cast<int>(row),
                    s.rows);
  check_column(t, column, entry);
}

// For a transfer of N values from the top of one column. N = 0 is allowed, a negative N is not,
// and N may not exceed the rows; callers rely on this when they size their buffers.
void check_count(Control *t, fint column, fint n, Entry entry) {
  check_column(t, column, entry);
  const Size s = size_of(t);
  if (n < 0 || n > s.rows)
    report_and_exit(entry, "N is %d; give 0 to %d (the table's rows)", static_cast<int>(n), s.rows);
}

Control *table_of(const fint *table, Entry entry) {
  return checked(table, entry, TABLE);
}

// The entry is passed in so that a report names the procedure the program called. The checks come
// before the toolkit is given x and N.
void set_column(const fint *table, const fint *icol, const fint *n, const float *x, Entry entry) {
  Control *t = table_of(table, entry);
  check_count(t, *icol, *n, entry);
  app_set_table_column_real(t, *icol, *n, x);
}

void get_column(const fint *table, const fint *icol, const fint *n, float *x, Entry entry) {
  Control *t = table_of(table, entry);
  check_count(t, *icol, *n, entry);
  app_get_table_column_real(t, *icol, *n, x);
}

} // namespace

fint FORTRAN_ENTRY(new_table)(const fint *window, const fint *rect, const fint *nrows,
                              const fint *ncols, const void *hook) {
  Control *parent = checked(window, entries::new_table, PARENT);
  // At least one row and one column, so a new table has a cell that check_cell() accepts.
  if (*nrows < 1 || *ncols < 1)
    report_and_exit(entries::new_table, "NROWS is %d and NCOLS %d; give at least 1 of each",
                    static_cast<int>(*nrows), static_cast<int>(*ncols));
  MenuAction action = get_hook(hook, entries::new_table);
  return handle_made(
      app_new_table(parent, rect_of(rect, entries::new_table), *nrows, *ncols, action),
      entries::new_table);
}

void FORTRAN_ENTRY(set_table_header)(const fint *table, const fint *icol, const char *text,
                                     ftnlen text_len) {
  // The handle and the column are checked before the text is converted, so a refused call has no
  // converted copy to free.
  Control *t = table_of(table, entries::set_table_header);
  check_column(t, *icol, entries::set_table_header);
  char *converted = _stringF2C(text, text_len);
  app_set_table_header(t, *icol, converted);
  std::free(converted);
}

void FORTRAN_ENTRY(set_table_cell)(const fint *table, const fint *irow, const fint *icol,
                                   const char *text, ftnlen text_len) {
  Control *t = table_of(table, entries::set_table_cell);
  check_cell(t, *irow, *icol, entries::set_table_cell);
  char *converted = _stringF2C(text, text_len);
  app_set_table_cell(t, *irow, *icol, converted);
  std::free(converted);
}

// Shared with get_table_cell below and reporting under its name, so both ways of reading a cell
// give the same messages.
const char *appwrap_table_cell_text(const fint *table, const fint *irow, const fint *icol) {
  Control *t = table_of(table, entries::get_table_cell);
  check_cell(t, *irow, *icol, entries::get_table_cell);
  return app_get_table_cell(t, *irow, *icol); // the toolkit's: copied, never freed
}

// A Fortran CHARACTER function gets its result's address and length ahead of its own arguments,
// hence the order here.
void FORTRAN_ENTRY(get_table_cell)(char *result, ftnlen result_len, const fint *table,
                                   const fint *irow, const fint *icol) {
  _stringC2F(result, appwrap_table_cell_text(table, irow, icol), result_len);
}

void FORTRAN_ENTRY(set_table_column_real)(const fint *table, const fint *icol, const fint *n,
                                          const float *x) {
  set_column(table, icol, n, x, entries::set_table_column_real);
}

void FORTRAN_ENTRY(get_table_column_real)(const fint *table, const fint *icol, const fint *n,
                                          float *x) {
  get_column(table, icol, n, x, entries::get_table_column_real);
}

// DOUBLE PRECISION columns go through REALs: the table keeps texts, and a
// REAL's shortest text is what it shows.
void FORTRAN_ENTRY(set_table_column_real_d)(const fint *table, const fint *icol, const fint *n,
                                            const double *x) {
  Control *t = table_of(table, entries::set_table_column_real_d);
  check_count(t, *icol, *n, entries::set_table_column_real_d);
  // Needs the check above: x + *n is a valid range only for an N that is not negative.
  std::vector<float> values(x, x + *n);
  app_set_table_column_real(t, *icol, *n, values.data());
}

void FORTRAN_ENTRY(get_table_column_real_d)(const fint *table, const fint *icol, const fint *n,
                                            double *x) {
  Control *t = table_of(table, entries::get_table_column_real_d);
  check_count(t, *icol, *n, entries::get_table_column_real_d);
  // A negative N would turn into an enormous size here; check_count() has ruled it out.
  std::vector<float> values(static_cast<std::size_t>(*n));
  // The values return with REAL's precision: a cell showing 0.1 gives about 0.10000000149 in x.
  app_get_table_column_real(t, *icol, *n, values.data());
  for (fint i = 0; i < *n; ++i)
    x[i] = values[static_cast<std::size_t>(i)];
}

void appwrap_table_column_real(int32_t set, const fint *table, const fint *icol, const fint *n,
                               float *x, int64_t x_size) {
  // Picks the name for the report by the same flag that picks the call below; the two must agree.
  const Entry entry = set != 0 ? entries::set_table_column_real : entries::get_table_column_real;
  // Only this procedure knows the array's size, so it is tested here: N = 8 with 5 elements is
  // refused even if the table has 10 rows. The procedure called next checks the handle, the column
  // and N against the rows, and refuses a negative N.
  if (*n > x_size)
    report_and_exit(entry, "N is %d, but X has %lld elements; pass an array of at least N",
                    static_cast<int>(*n), static_cast<long long>(x_size));
  if (set != 0)
    FORTRAN_ENTRY(set_table_column_real)(table, icol, n, x);
  else
    FORTRAN_ENTRY(get_table_column_real)(table, icol, n, x);
}

void appwrap_table_column_real_d(int32_t set, const fint *table, const fint *icol, const fint *n,
                                 double *x, int64_t x_size) {
  const Entry entry =
      set != 0 ? entries::set_table_column_real_d : entries::get_table_column_real_d;
  // The same test as for REAL, made before the DOUBLE PRECISION procedure copies N elements from
  // or to x.
  if (*n > x_size)
    report_and_exit(entry, "N is %d, but X has %lld elements; pass an array of at least N",
                    static_cast<int>(*n), static_cast<long long>(x_size));
  if (set != 0)
    FORTRAN_ENTRY(set_table_column_real_d)(table, icol, n, x);
  else
    FORTRAN_ENTRY(get_table_column_real_d)(table, icol, n, x);
}

void FORTRAN_ENTRY(set_table_editable)(const fint *table, const fint *icol, const fint *flag) {
  Control *t = table_of(table, entries::set_table_editable);
  check_column(t, *icol, entries::set_table_editable);
  // Values other than 0 and 1 are reported, not taken as true.
  if (*flag != 0 && *flag != 1)
    report_and_exit(entries::set_table_editable,
                    "the flag holds %d; give 1 (the user may edit the column) or 0 (not)",
                    static_cast<int>(*flag));
  app_set_table_editable(t, *icol, *flag);
}

void FORTRAN_ENTRY(get_table_cursor)(const fint *table, fint *irow, fint *icol) {
  // The toolkit writes through int pointers, so plain ints receive the position and are then
  // assigned to the caller's fint variables.
  int row = 0, column = 0;
  app_get_table_cursor(table_of(table, entries::get_table_cursor), &row, &column);
  *irow = row;
  *icol = column;
}

// Takes no hook, unlike new_table; the handle returned is what new_tab expects as its first
// argument.
fint FORTRAN_ENTRY(new_tabs)(const fint *window, const fint *rect) {
  Control *parent = checked(window, entries::new_tabs, PARENT);
  return handle_made(app_new_tabs(parent, rect_of(rect, entries::new_tabs)), entries::new_tabs);
}

fint FORTRAN_ENTRY(new_tab)(const fint *tabs, const char *label, ftnlen label_len) {
  // The handle must be that of a tab set, not of a window or of a single page.
  Control *set = checked(tabs, entries::new_tab, TABS);
  char *text = _stringF2C(label, label_len);
  Control *page = app_new_tab(set, text);
  // The converted label belongs to this function and is freed whether or not a page was made;
  // handle_made() then gets the result.
  std::free(text);
  return handle_made(page, entries::new_tab);
}
