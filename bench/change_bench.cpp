// Measures what a change costs now that it shows at once: 100,000
// SET_CONTROL_TEXT (a label, a new text each time) and 100,000
// SET_CONTROL_VALUE (a progress bar, a new per cent each time) in a loop
// without CHECK_EVENT, through the binding, against the same changes made
// to FLTK's own Fl_Box and Fl_Progress that are only marked for redrawing
// (what a change cost before it was drawn at once). Built against an
// earlier toolkit, the binding's figures are that toolkit's.
// Run under a display (the bench target wraps it in a private Xvfb).
#include "change_bench.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Progress.H>
#include <FL/Fl_Window.H>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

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
