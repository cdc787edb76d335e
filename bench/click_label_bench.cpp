// The program of the click bench: a button whose hook writes the count of
// clicks into a label. After CLICKS clicks (the first argument, 300 by
// default) it prints how long its hook's SET_CONTROL_TEXT took (median and
// 95th percentile) and ends. bench/click_label.sh clicks it in the browser
// and under Xvfb; the time a click takes to show is measured outside.
#include "appwrap.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

int32_t label = 0;
int clicks = 300;
std::vector<double> hook_us;

extern "C" void clicked(const int32_t *) {
  char text[32];
  std::snprintf(text, sizeof text, "clicked %zu", hook_us.size() + 1);
  const auto start = std::chrono::steady_clock::now();
  set_control_text__(&label, text, static_cast<int32_t>(std::strlen(text)));
  hook_us.push_back(
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  if (static_cast<int>(hook_us.size()) == clicks)
    del_app__();
}

double percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[std::min(v.size() - 1, static_cast<size_t>(p * v.size()))];
}

} // namespace

int main(int argc, char **argv) {
  if (argc > 1)
    clicks = std::max(1, std::atoi(argv[1]));
  new_app__();
  const int32_t rect[4] = {40, 40, 260, 80}, style = 1008;
  int32_t window = new_window__(rect, "click bench", &style, 11);
  const int32_t button_rect[4] = {10, 10, 100, 25}, label_rect[4] = {120, 10, 130, 25};
  new_button__(&window, button_rect, "click me", reinterpret_cast<const void *>(&clicked), 8);
  label = new_label__(&window, label_rect, "ready", 5);
  show_window__(&window);
  main_loop__();
  std::printf("hook: %zu clicks, SET_CONTROL_TEXT median %.1f us, p95 %.1f us\n", hook_us.size(),
              percentile(hook_us, 0.5), percentile(hook_us, 0.95));
  return 0;
}
