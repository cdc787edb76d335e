// 10,000 lines appended to a list box through the binding's add_list_box_item
// until they show: on the native display (the appends, then check_event,
// which draws them, until the X server has done so) or on a page in a browser (APPWRAP_DISPLAY=web:
// the page reports back, by a click on the Done button, once its list shows 10,000 lines;
// web_list_bench.sh makes the page do so). Five rounds, the best and the median printed;
// web_list_bench.sh runs both ways side by side.
#include "appwrap.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int LINES = 10000;
constexpr int ROUNDS = 5;

int32_t window, list; // the list box of the round
std::vector<std::string> lines;
std::vector<double> times, append_times; // until shown, and the appends alone
Clock::time_point round_start;

// A new list box each round, so that the page tells each round's apart.
void appends() {
  int32_t list_rect[4] = {5, 5, 300, 250}, no_action = -1;
  list = new_list_box__(&window, list_rect, "", &no_action, 0);
  round_start = Clock::now();
  for (const std::string &line : lines)
    add_list_box_item__(&list, line.data(), static_cast<int32_t>(line.size()));
  append_times.push_back(std::chrono::duration<double>(Clock::now() - round_start).count());
}

void report(const char *how) {
  std::sort(times.begin(), times.end());
  std::sort(append_times.begin(), append_times.end());
  std::printf("%-7s %d appends until shown: best %7.1f ms, median %7.1f ms; the appends alone: "
              "median %7.1f ms (%d rounds)\n",
              how, LINES, times.front() * 1e3, times[times.size() / 2] * 1e3,
              append_times[append_times.size() / 2] * 1e3, ROUNDS);
  std::fflush(stdout);
}

// The page shows every line: that round ends, the next begins.
void done(int32_t *) {
  times.push_back(std::chrono::duration<double>(Clock::now() - round_start).count());
  if (static_cast<int>(times.size()) < ROUNDS)
    return appends(); // the loop sends them once this returns
  report("web");
  close_window__(&window);
}

void start(int32_t *) {
  if (times.empty())
    appends();
}

} // namespace

int main() {
  for (int i = 0; i < LINES; ++i) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "line %6d of the measured list", i);
    std::string field(buf);
    field.resize(40, ' ');
    lines.push_back(field);
  }
  new_app__();
  int32_t rect[4] = {0, 0, 400, 300}, style = 1008;
  window = new_window__(rect, "List bench", &style, 10);
  int32_t start_rect[4] = {310, 5, 80, 24}, done_rect[4] = {310, 35, 80, 24};
  new_button__(&window, start_rect, "Start", reinterpret_cast<const void *>(start), 5);
  new_button__(&window, done_rect, "Done", reinterpret_cast<const void *>(done), 4);
  show_window__(&window);
  const char *display = std::getenv("APPWRAP_DISPLAY");
  if (display && std::strncmp(display, "web", 3) == 0) {
    main_loop__(); // the page clicks Start, then Done after each round
  } else {
    check_event__();
    for (int round = 0; round < ROUNDS; ++round) {
      appends();
      check_event__();          // draws what changed
      XSync(fl_display, False); // and the X server has drawn it
      times.push_back(std::chrono::duration<double>(Clock::now() - round_start).count());
    }
    report("native");
  }
  del_app__();
  return 0;
}
