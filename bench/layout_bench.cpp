// Measures the layout pass of a window of 200 controls in rows and
// columns: a column of 20 rows of 10 controls each (labels, text boxes,
// buttons, check boxes, sliders, progress bars; one stretching text box a
// row), fitted to its content. Two figures, each the median of 1,000
// passes at alternating sizes: the placing arithmetic alone for the same
// shape, and the whole pass the window runs when the user resizes it (the
// records measured and placed, every widget moved). Run under a display (the bench target
// wraps it in a private Xvfb).
#include "app.h"
#include "box_layout.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int PASSES = 1000;

template <typename F> double median_us(F pass) {
  std::vector<double> took;
  took.reserve(PASSES);
  for (int i = 0; i < PASSES; ++i) {
    const auto start = Clock::now();
    pass(i);
    took.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  std::nth_element(took.begin(), took.begin() + PASSES / 2, took.end());
  return took[PASSES / 2];
}

} // namespace

int main() {
  App *app = app_new_app(0, nullptr);
  if (!app)
    return 1;
  const Rect none = app_new_rect(0, 0, 0, 0);
  Control *window = app_new_window(app, none, "Layout bench", APP_STANDARD_WINDOW);
  Control *column = app_new_column(window);
  int controls = 0;
  for (int r = 0; r < 20; ++r) {
    Control *row = app_new_row(column);
    app_new_label(row, none, "Parameter:");
    app_set_stretch(app_new_text_box(row, none, "1.0"), 1);
    app_new_button(row, none, "Apply", nullptr);
    app_new_check_box(row, none, "On", nullptr);
    app_new_slider(row, none, 0, 10, nullptr);
    app_new_progress_bar(row, none);
    app_new_label(row, none, "a");
    app_new_label(row, none, "b");
    app_new_button(row, none, "Reset", nullptr);
    app_new_text_box(row, none, "x");
    controls += 10;
  }
  app_show_window(window);
  app_check_event(app);
  const Rect fitted = app_get_control_area(window);
  // The arithmetic of the same shape: the column's 20 rows, each row's 10.
  const std::vector<apptk::BoxChild> row(10, apptk::BoxChild{{60, 24}, false, false}),
      rows(20, apptk::BoxChild{{650, 24}, false, true});
  const double places = median_us([&](int i) {
    const Rect area = app_new_rect(10, 10, 650 + (i % 2) * 100, 600 + (i % 2) * 50);
    const std::vector<Rect> lines = apptk::box_place(false, area, rows, 6);
    for (const Rect &line : lines)
      apptk::box_place(true, line, row, 6);
  });
  const double passes = median_us([&](int i) {
    app_set_control_area(
        window, app_new_rect(0, 0, fitted.width + (i % 2) * 100, fitted.height + (i % 2) * 50));
  });
  std::printf("layout, %d controls in 20 rows (window %dx%d): arithmetic %.1f us, whole pass "
              "(widgets moved) %.1f us, median of %d\n",
              controls, fitted.width, fitted.height, places, passes, PASSES);
  app_del_app(app);
  return 0;
}
