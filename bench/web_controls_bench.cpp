// The web backend's text view and table on a page in a browser (driven by
// web_controls_bench.sh): 100,000 lines appended to a shown text view, timed
// in the program and until the page says it shows the last one (a click on
// Done); then a table of 100,000 rows that the page scrolls about.
#include "app.h"

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int LINES = 100000, ROWS = 100000;
Control *start, *done;
Control *clicked = nullptr;

void on_click(Control *c) {
  clicked = c;
}

void wait_for(App *app, Control *button) {
  clicked = nullptr;
  while (clicked != button && app_wait_event(app)) {
  }
}

double ms(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

} // namespace

int main(int argc, char **argv) {
  App *app = app_new_app(argc, argv);
  if (!app)
    return 1;
  Control *window = app_new_window(app, Rect{100, 100, 520, 560}, "Web controls bench", 1008);
  Control *view = app_new_text_view(window, Rect{5, 5, 500, 200});
  Control *table = app_new_table(window, Rect{5, 215, 500, 300}, ROWS, 3, nullptr);
  start = app_new_button(window, Rect{5, 525, 80, 25}, "Start", on_click);
  done = app_new_button(window, Rect{95, 525, 80, 25}, "Done", on_click);
  std::vector<float> x(ROWS);
  for (int i = 0; i < ROWS; ++i)
    x[static_cast<size_t>(i)] = static_cast<float>(i) / 7.0f;
  app_set_table_column_real(table, 1, ROWS, x.data());
  app_show_window(window);
  wait_for(app, start);
  const auto t0 = Clock::now();
  char line[64];
  for (int i = 0; i < LINES; ++i) {
    std::snprintf(line, sizeof line, "batch %6d: pi = 3.14159 +- 0.00%05d", i, i);
    app_append_text(view, line);
  }
  app_check_event(app);
  const auto t1 = Clock::now();
  wait_for(app, done);
  std::printf("%d lines appended to a text view: %.1f ms in the program, %.1f ms until the "
              "page shows the last\n",
              LINES, ms(t0, t1), ms(t0, Clock::now()));
  std::fflush(stdout);
  wait_for(app, done); // the table's figures are the page's
  return 0;
}
