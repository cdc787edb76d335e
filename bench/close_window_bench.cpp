// Measures windows made and closed in a loop through the binding, in two
// ways, each as the time of the first 1,000 closes against the last 1,000
// and the resident size after the first 1,000 cycles against the end:
//  - contents: each window gets a menu, a button, a list box of two lines
//    and a drawing with a line and is closed unshown, while one window
//    made first stays shown;
//  - replace: each window is shown, then the one before it is closed, as a
//    program that replaces its window by the next does.
// Run under a display (the bench target wraps it in a private Xvfb).
#include "appwrap.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int SAMPLE = 1000;
const int32_t rect[4] = {10, 10, 200, 100}, style = 1008, none = -1;

long resident_kib() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = -1;
  statm >> size >> resident;
  return resident < 0 ? -1 : resident * 4;
}

struct Figures {
  double first = 0, last = 0; // microseconds, summed over the samples
  long rss_first = 0;
  void note(int i, int cycles, Clock::time_point start) {
    double took = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    if (i <= SAMPLE)
      first += took;
    if (i > cycles - SAMPLE)
      last += took;
    if (i == SAMPLE)
      rss_first = resident_kib();
  }
  void print(const char *how, int cycles) const {
    std::printf("close_window, %s, %d windows: first %d closes %.1f us each, last %d %.1f us "
                "each; resident %ld KiB after %d cycles, %ld KiB at the end\n",
                how, cycles, SAMPLE, first / SAMPLE, SAMPLE, last / SAMPLE, rss_first, SAMPLE,
                resident_kib());
    std::fflush(stdout);
  }
};

void contents(int cycles) {
  new_app__();
  int32_t main_window = new_window__(rect, "close bench", &style, 11);
  show_window__(&main_window);
  check_event__();
  Figures f;
  for (int i = 1; i <= cycles; ++i) {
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
    f.note(i, cycles, start);
  }
  f.print("contents", cycles);
  del_app__();
}

void replace(int cycles) {
  new_app__();
  int32_t before = new_window__(rect, "Replaced", &style, 8);
  show_window__(&before);
  Figures f;
  for (int i = 1; i <= cycles; ++i) {
    int32_t w = new_window__(rect, "Replaced", &style, 8);
    new_button__(&w, rect, "b", &none, 1);
    show_window__(&w);
    auto start = Clock::now();
    close_window__(&before);
    f.note(i, cycles, start);
    before = w;
    if (i % 100 == 0)
      check_event__(); // the server's answers, as a program's loop takes them
  }
  f.print("replace", cycles);
  del_app__();
}

} // namespace

// Usage: close_window_bench [CYCLES] (50,000 unless given; at least 2,000)
int main(int argc, char **argv) {
  const int cycles = argc > 1 ? std::atoi(argv[1]) : 50000;
  if (cycles < 2 * SAMPLE)
    return 2;
  contents(cycles);
  replace(cycles);
  return 0;
}
