// Measures, side by side in one run on one display:
//  - N appends through the Fortran entry point add_list_box_item against
//    FLTK's own Fl_Browser::add of the same lines;
//  - one entry-point call with text conversion against the direct toolkit call;
//  - the handle check every entry point makes (app_kind_of) against an append.
// Run under a display (the bench target wraps it in a private Xvfb).
#include "app.h"
#include "appwrap.h"

#include <FL/Fl.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Window.H>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Lines of about 30 characters, each different, as a Fortran field of 40.
std::vector<std::string> make_lines(int n) {
  std::vector<std::string> lines;
  lines.reserve(n);
  for (int i = 0; i < n; ++i) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "line %6d of the measured list", i);
    std::string field(buf);
    field.resize(40, ' ');
    lines.push_back(field);
  }
  return lines;
}

double time_binding_appends(int32_t window, const std::vector<std::string> &lines) {
  int32_t rect[4] = {5, 5, 300, 200};
  int32_t no_action = -1;
  int32_t list = new_list_box__(&window, rect, "", &no_action, 0);
  auto start = Clock::now();
  for (const std::string &line : lines)
    add_list_box_item__(&list, line.data(), (int32_t)line.size());
  return seconds_since(start);
}

double time_browser_adds(const std::vector<std::string> &lines) {
  // Kept, as the binding's list boxes are, so that both take fresh memory
  // for their lines rather than one reusing what the other gave back.
  Fl_Window &win = *new Fl_Window(320, 220);
  Fl_Browser &browser = *new Fl_Browser(5, 5, 300, 200);
  win.end();
  auto start = Clock::now();
  for (const std::string &line : lines) {
    // Fl_Browser takes a C text; the Fortran field's trailing blanks are dropped first,
    // as the binding does.
    size_t len = line.find_last_not_of(' ') + 1;
    std::string text = line.substr(0, len);
    browser.add(text.c_str());
  }
  return seconds_since(start);
}

// Best of three runs of each, so a first-touch cost (fonts, pages) does not count.
template <typename F> double best_of_three(F run) {
  double best = run();
  for (int i = 0; i < 2; ++i) {
    double t = run();
    if (t < best)
      best = t;
  }
  return best;
}

void bench_appends(int32_t window) {
  std::printf("%-8s %14s %15s %8s\n", "items", "binding (ms)", "Fl_Browser (ms)", "ratio");
  double t10k = 0, t30k = 0;
  for (int n : {1000, 10000, 30000}) {
    std::vector<std::string> lines = make_lines(n);
    // Taken in turn, five of each, the best kept: the machine's other load
    // moves both alike.
    double ours = 1e9, theirs = 1e9;
    for (int round = 0; round < 5; ++round) {
      ours = std::min(ours, time_binding_appends(window, lines));
      theirs = std::min(theirs, time_browser_adds(lines));
    }
    std::printf("%-8d %14.2f %15.2f %8.2f\n", n, ours * 1e3, theirs * 1e3, ours / theirs);
    if (n == 10000) {
      t10k = ours;
      std::printf("%-8s %11.0f ns %12.0f ns   per line\n", "", ours / n * 1e9, theirs / n * 1e9);
    }
    if (n == 30000)
      t30k = ours;
  }
  std::printf("30000 appends cost %.2f times 10000 appends\n", t30k / t10k);
}

void bench_call_cost(int32_t window) {
  const int rounds = 200000;
  int32_t rect[4] = {5, 220, 200, 25};
  const char field[] = "edit regel               ";
  int32_t box = new_text_box__(&window, rect, field, 25);
  Control *direct = (Control *)(intptr_t)box;

  char result[25];
  auto start = Clock::now();
  for (int i = 0; i < rounds; ++i)
    get_control_text__(result, 25, &box);
  double through_binding = seconds_since(start);

  volatile size_t sink = 0;
  start = Clock::now();
  for (int i = 0; i < rounds; ++i)
    sink = sink + std::strlen(app_get_control_text(direct));
  double direct_call = seconds_since(start);

  std::printf("get_control_text: %.1f ns a call, app_get_control_text: %.1f ns a call\n",
              through_binding / rounds * 1e9, direct_call / rounds * 1e9);

  const int items = 300; // menus are rebuilt as they grow: keep them menu-sized
  int32_t menu_bar = new_menu_bar__(&window);
  int32_t menu = new_menu__(&menu_bar, "Bench", 5);
  Menu *direct_menu = app_new_menu((Menu *)(intptr_t)menu_bar, "Direct");
  int32_t no_action = -1;
  const char no_key[1] = {0}; // code 0: no shortcut
  // Interleaved, so both menus are equally long at every step.
  double entry = 0, raw = 0;
  for (int i = 0; i < items; ++i) {
    start = Clock::now();
    new_menu_item__(&menu, "Menu item name      ", no_key, &no_action, 20, 1);
    entry += seconds_since(start);
    start = Clock::now();
    app_new_menu_item(direct_menu, "Menu item name", 0, nullptr);
    raw += seconds_since(start);
  }
  std::printf("new_menu_item: %.2f us a call, app_new_menu_item: %.2f us a call\n",
              entry / items * 1e6, raw / items * 1e6);
}

// The check an entry point makes of each handle is one app_kind_of call and
// a bit test; set beside one append of a 10000-line list.
void bench_handle_check(int32_t window) {
  const int rounds = 1000000;
  std::vector<std::string> lines = make_lines(10000);
  const double appends = best_of_three([&] { return time_binding_appends(window, lines); });
  int32_t rect[4] = {5, 5, 300, 200}, no_action = -1;
  const void *list = (const void *)(intptr_t)new_list_box__(&window, rect, "", &no_action, 0);
  volatile int sink = 0;
  const double checks = best_of_three([&] {
    auto start = Clock::now();
    for (int i = 0; i < rounds; ++i)
      sink = sink + app_kind_of(list);
    return seconds_since(start);
  });
  const double check_ns = checks / rounds * 1e9, append_ns = appends / lines.size() * 1e9;
  std::printf("handle check: %.1f ns a call; append to a 10000-line list: %.0f ns; "
              "the check is %.2f%% of an append\n",
              check_ns, append_ns, 100 * check_ns / append_ns);
}

} // namespace

int main() {
  new_app__();
  int32_t rect[4] = {10, 10, 640, 480};
  int32_t style = APP_STANDARD_WINDOW;
  int32_t window = new_window__(rect, "bench", &style, 5);
  bench_appends(window);
  bench_call_cost(window);
  bench_handle_check(window);
  return 0;
}
