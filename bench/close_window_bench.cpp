// Measures windows made and closed in a loop of 50,000 through the binding:
// the time of the first 1,000 closes against the last 1,000, and the
// resident size after the first 1,000 cycles against the end. Each window
// has a menu, a button, a list box of two lines and a drawing with a line;
// one other window stays shown, so that the application goes on.
// Run under a display (the bench target wraps it in a private Xvfb).
#include "appwrap.h"

#include <chrono>
#include <cstdio>
#include <fstream>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int CYCLES = 50000, SAMPLE = 1000;

long resident_kib() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = -1;
  statm >> size >> resident;
  return resident < 0 ? -1 : resident * 4;
}

} // namespace

int main() {
  new_app__();
  const int32_t rect[4] = {10, 10, 200, 100}, style = 1008, none = -1;
  int32_t main_window = new_window__(rect, "close bench", &style, 11);
  show_window__(&main_window);
  check_event__();
  double first = 0, last = 0;
  long rss_first = 0;
  for (int i = 1; i <= CYCLES; ++i) {
    int32_t w = new_window__(rect, "Soak", &style, 4);
    int32_t bar = new_menu_bar__(&w);
    int32_t menu = new_menu__(&bar, "File", 4);
    new_menu_item__(&menu, "Quit", "Q", &none, 4, 1);
    new_button__(&w, rect, "b", &none, 1);
    int32_t list = new_list_box__(&w, rect, "", &none, 0); // no first line: none written
    add_list_box_item__(&list, "first", 5);
    add_list_box_item__(&list, "second", 6);
    int32_t drawing = new_drawing__(&w, rect, &none);
    const float zero = 0, one = 1;
    draw_line__(&drawing, &zero, &zero, &one, &one);
    auto start = Clock::now();
    close_window__(&w);
    double took = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    if (i <= SAMPLE)
      first += took;
    if (i > CYCLES - SAMPLE)
      last += took;
    if (i == SAMPLE)
      rss_first = resident_kib();
  }
  std::printf("close_window, %d windows made and closed: first %d closes %.1f us each, "
              "last %d %.1f us each; resident %ld KiB after %d cycles, %ld KiB at the end\n",
              CYCLES, SAMPLE, first / SAMPLE, SAMPLE, last / SAMPLE, rss_first, SAMPLE,
              resident_kib());
  del_app__();
  return 0;
}
