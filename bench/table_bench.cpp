// Measures a table of 100,000 rows through the binding: the time to set
// every cell of a column one call each, and a whole column of REALs in one
// call; the time to draw a screenful after scrolling to the last row,
// against the same window with a table of 10 rows (only the cells in view
// are drawn, so the two should match); and the resident memory a cell
// costs. Run under a display (the bench target wraps it in a private Xvfb).
#include "app.h"
#include "appwrap.h"

#include <FL/Fl.H>
#include <FL/Fl_Table.H>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int ROWS = 100000, DRAWS = 200;
const int32_t window_rect[4] = {10, 10, 640, 480}, table_rect[4] = {5, 5, 630, 470}, style = 1008,
              none = -1;

double since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long resident_kib() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = -1;
  statm >> size >> resident;
  return resident < 0 ? -1 : resident * 4;
}

Fl_Table *grid_of(int32_t table) {
  // A handle is its record's address; the record's widget is the grid.
  Control *c = reinterpret_cast<Control *>(static_cast<std::uintptr_t>(table));
  return static_cast<Fl_Table *>(c->widget);
}

// Milliseconds a draw of the table's screenful takes at row `top`.
double draw_ms(int32_t table, int top) {
  Fl_Table *grid = grid_of(table);
  grid->row_position(top);
  Fl::flush();
  const auto start = Clock::now();
  for (int i = 0; i < DRAWS; ++i) {
    grid->redraw();
    Fl::flush();
  }
  return since(start) / DRAWS;
}

int32_t shown_table(int rows, int32_t &window) {
  window = new_window__(window_rect, "table bench", &style, 11);
  const int32_t columns = 3;
  int32_t table = new_table__(&window, table_rect, &rows, &columns, &none);
  show_window__(&window);
  for (int i = 0; i < 20; ++i)
    check_event__();
  return table;
}

} // namespace

int main() {
  new_app__();
  // The 10 rows' window first, drawn and then covered by the other.
  int32_t small_window = 0;
  int32_t small = shown_table(10, small_window);
  const double ten_ms = draw_ms(small, 0);
  const long before = resident_kib();
  int32_t window = 0;
  int32_t table = shown_table(ROWS, window);
  const long empty = resident_kib();

  const int32_t text_column = 3;
  std::vector<std::string> texts(ROWS);
  for (int i = 0; i < ROWS; ++i)
    texts[i] = "row " + std::to_string(i + 1);
  auto start = Clock::now();
  for (int32_t row = 1; row <= ROWS; ++row)
    set_table_cell__(&table, &row, &text_column, texts[row - 1].c_str(),
                     static_cast<int32_t>(texts[row - 1].size()));
  const double cells_ms = since(start);

  std::vector<float> x(ROWS);
  for (int i = 0; i < ROWS; ++i)
    x[i] = static_cast<float>(i + 1) / 7.0f;
  const int32_t real_column = 1, n = ROWS;
  start = Clock::now();
  set_table_column_real__(&table, &real_column, &n, x.data());
  const double column_ms = since(start);
  const long filled = resident_kib();
  check_event__();

  const double end_ms = draw_ms(table, ROWS - 1), top_ms = draw_ms(table, 0);

  std::printf("table of %d rows: %d set_table_cell calls %.1f ms (%.2f us each), "
              "set_table_column_real of %d values %.1f ms (%.2f us each)\n",
              ROWS, ROWS, cells_ms, cells_ms * 1000 / ROWS, ROWS, column_ms,
              column_ms * 1000 / ROWS);
  std::printf("a screenful drawn after scrolling to the last row: %.3f ms; at the top %.3f ms; "
              "a table of 10 rows %.3f ms (mean of %d draws)\n",
              end_ms, top_ms, ten_ms, DRAWS);
  std::printf("resident: %ld KiB for the empty table of %d cells (%.1f bytes a cell), "
              "%ld KiB more once two columns are filled (%.1f bytes a filled cell)\n",
              empty - before, 3 * ROWS, (empty - before) * 1024.0 / (3 * ROWS), filled - empty,
              (filled - empty) * 1024.0 / (2 * ROWS));
  del_app__();
  return 0;
}
