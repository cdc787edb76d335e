// Shared by the change benches of each backend: the count, the timing, and
// the changes made through the binding (a label's text, a progress bar's
// value, in a loop without CHECK_EVENT).
#ifndef APPWRAP_BENCH_CHANGE_BENCH_H
#define APPWRAP_BENCH_CHANGE_BENCH_H

#include "appwrap.h"

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;
int CHANGES = 100000; // a bench may take another count from its command line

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

} // namespace

#endif
