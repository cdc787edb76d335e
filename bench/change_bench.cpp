// Measures what a change costs now that it shows at once: 100,000
// SET_CONTROL_TEXT (a label, a new text each time) and 100,000
// SET_CONTROL_VALUE (a progress bar, a new per cent each time) in a loop
// without CHECK_EVENT, through the binding, against the same changes made
// to FLTK's own Fl_Box and Fl_Progress that are only marked for redrawing
// (what a change cost before it was drawn at once). Built against an
// earlier toolkit, the binding's figures are that toolkit's.
// Run under a display (the bench target wraps it in a private Xvfb).
#include "appwrap.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Progress.H>
#include <FL/Fl_Window.H>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int CHANGES = 100000;

double micros_per_change(Clock::time_point start) {
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / CHANGES;
}

void binding_changes(double &text_us, double &value_us) {
  const int32_t rect[4] = {100, 100, 300, 80}, style = 1008;
  int32_t window = new_window__(rect, "change bench", &style, 12);
  const int32_t bar_rect[4] = {5, 5, 290, 20}, label_rect[4] = {5, 35, 290, 20};
  int32_t bar = new_progress_bar__(&window, bar_rect);
  int32_t label = new_label__(&window, label_rect, "ready", 5);
  show_window__(&window);
  for (int i = 0; i < 20; ++i)
    check_event__();
  char text[32];
  auto start = Clock::now();
  for (int i = 0; i < CHANGES; ++i) {
    std::snprintf(text, sizeof text, "step %d", i);
    set_control_text__(&label, text, static_cast<int32_t>(std::strlen(text)));
  }
  text_us = micros_per_change(start);
  start = Clock::now();
  for (int32_t i = 0; i < CHANGES; ++i) {
    const int32_t percent = i % 101;
    set_control_value__(&bar, &percent);
  }
  value_us = micros_per_change(start);
  check_event__();
}

void fltk_changes(double &text_us, double &value_us) {
  Fl_Window win(100, 100, 300, 80, "change bench FLTK");
  Fl_Progress bar(5, 5, 290, 20);
  bar.minimum(0);
  bar.maximum(100);
  Fl_Box label(FL_FLAT_BOX, 5, 35, 290, 20, "ready");
  win.end();
  win.show();
  for (int i = 0; i < 20; ++i)
    Fl::check();
  char text[32];
  auto start = Clock::now();
  for (int i = 0; i < CHANGES; ++i) {
    std::snprintf(text, sizeof text, "step %d", i);
    label.copy_label(text);
    label.redraw();
  }
  text_us = micros_per_change(start);
  start = Clock::now();
  for (int i = 0; i < CHANGES; ++i) {
    const int percent = i % 101;
    std::snprintf(text, sizeof text, "%d%%", percent);
    bar.value(static_cast<float>(percent));
    bar.copy_label(text);
    bar.redraw();
  }
  value_us = micros_per_change(start);
  Fl::check();
}

} // namespace

int main() {
  new_app__();
  double text_us = 0, value_us = 0, fl_text_us = 0, fl_value_us = 0;
  binding_changes(text_us, value_us);
  fltk_changes(fl_text_us, fl_value_us);
  std::printf("%d changes, microseconds each      binding  FLTK marked only\n", CHANGES);
  std::printf("SET_CONTROL_TEXT (a label)         %7.3f  %7.3f\n", text_us, fl_text_us);
  std::printf("SET_CONTROL_VALUE (a progress bar) %7.3f  %7.3f\n", value_us, fl_value_us);
  del_app__();
  return 0;
}
