// Measures, side by side in one run on one display, what a long computation
// pays per step to stay answering:
//  - CHECK_EVENT through the binding with nothing pending, against FLTK's
//    own Fl::check() on a window of its own;
//  - a step that also sets a progress bar's per cent and a status label,
//    through the binding, against the same on FLTK's own Fl_Progress and Fl_Box.
// Run under a display (the bench target wraps it in a private Xvfb).
#include "app.h"
#include "appwrap.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Progress.H>
#include <FL/Fl_Window.H>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int STEPS = 20000;

double micros_per_step(Clock::time_point start) {
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / STEPS;
}

// The binding's window, shown once for both of its runs.
struct BindingWindow {
  int32_t window = 0, bar = 0, label = 0;
};

BindingWindow binding_window() {
  const int32_t rect[4] = {100, 100, 300, 80}, style = 1008;
  BindingWindow w;
  w.window = new_window__(rect, "check_event bench", &style, 17);
  const int32_t bar_rect[4] = {5, 5, 290, 20}, label_rect[4] = {5, 35, 290, 20};
  w.bar = new_progress_bar__(&w.window, bar_rect);
  w.label = new_label__(&w.window, label_rect, "ready", 5);
  show_window__(&w.window);
  check_event__();
  return w;
}

double binding_steps(const BindingWindow &w, bool with_updates) {
  char status[32];
  auto start = Clock::now();
  for (int32_t step = 0; step < STEPS; ++step) {
    if (with_updates) {
      const int32_t percent = step * 100 / STEPS;
      set_control_value__(&w.bar, &percent);
      std::snprintf(status, sizeof status, "step %d", step);
      set_control_text__(&w.label, status, static_cast<int32_t>(std::strlen(status)));
    }
    check_event__();
  }
  return micros_per_step(start);
}

double fltk_steps(bool with_updates) {
  Fl_Window win(100, 100, 300, 80, "check bench");
  Fl_Progress bar(5, 5, 290, 20);
  bar.minimum(0);
  bar.maximum(100);
  Fl_Box label(FL_FLAT_BOX, 5, 35, 290, 20, "ready");
  win.end();
  win.show();
  Fl::check();
  char status[32], percent_text[8];
  auto start = Clock::now();
  for (int step = 0; step < STEPS; ++step) {
    if (with_updates) {
      const int percent = step * 100 / STEPS;
      std::snprintf(percent_text, sizeof percent_text, "%d%%", percent);
      bar.value(static_cast<float>(percent));
      bar.copy_label(percent_text);
      std::snprintf(status, sizeof status, "step %d", step);
      label.copy_label(status);
    }
    Fl::check();
  }
  double result = micros_per_step(start);
  win.hide();
  return result;
}

} // namespace

int main() {
  new_app__();
  const BindingWindow w = binding_window();
  std::printf("%d steps; microseconds per step\n", STEPS);
  std::printf("%-52s %10s %10s\n", "", "binding", "FLTK");
  for (bool updates : {false, true}) {
    const double ours = binding_steps(w, updates), theirs = fltk_steps(updates);
    std::printf("%-52s %10.2f %10.2f\n",
                updates ? "check_event, progress bar and status label set"
                        : "check_event, nothing pending",
                ours, theirs);
  }
  del_app__();
  return 0;
}
