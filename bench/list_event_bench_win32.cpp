// The Windows build's list and event bench (under Wine here), side by side
// in one run on one window:
//  - N lines appended through the entry point ADD_LIST_BOX_ITEM, then the
//    window painted, against a native LISTBOX filled the usual way
//    (WM_SETREDRAW off, LB_ADDSTRING for each line, WM_SETREDRAW on, one
//    redraw), and against the same native fill redrawn after every line;
//  - CHECK_EVENT with nothing pending against a bare PeekMessage loop that
//    translates and dispatches what it removes.
#include "app.h"
#include "appwrap.h"

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Lines of about 30 characters, each different, as Fortran fields of 40.
std::vector<std::string> make_lines(int n) {
  std::vector<std::string> lines;
  for (int i = 0; i < n; ++i) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "line %6d of the measured list", i);
    std::string field(buf);
    field.resize(40, ' ');
    lines.push_back(field);
  }
  return lines;
}

// Every message waiting, handled as a program's loop would.
void pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

HWND hwnd_of_window(int32_t window) {
  char title[64];
  std::snprintf(title, sizeof title, "list bench");
  (void)window;
  return FindWindowA(nullptr, title);
}

double binding_fill(int32_t window, const std::vector<std::string> &lines) {
  const int32_t rect[4] = {5, 5, 300, 200}, no_action = -1;
  const int32_t list = new_list_box__(&window, rect, "", &no_action, 0);
  check_event__(); // the empty list box drawn before the clock starts
  auto start = Clock::now();
  for (const std::string &line : lines)
    add_list_box_item__(&list, line.data(), static_cast<int32_t>(line.size()));
  check_event__(); // the program waits next: everything shows
  UpdateWindow(hwnd_of_window(window));
  return ms_since(start);
}

double native_fill(HWND parent, const std::vector<std::string> &lines, bool redraw_each) {
  HWND box = CreateWindowExA(WS_EX_CLIENTEDGE, "LISTBOX", "",
                             WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | LBS_NOINTEGRALHEIGHT,
                             320, 5, 300, 200, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
  SendMessageA(box, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
  pump();
  auto start = Clock::now();
  if (!redraw_each)
    SendMessageA(box, WM_SETREDRAW, FALSE, 0);
  std::string text;
  for (const std::string &line : lines) {
    text.assign(line, 0, line.find_last_not_of(' ') + 1); // trimmed, as the binding does
    SendMessageA(box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    if (redraw_each)
      UpdateWindow(box);
  }
  if (!redraw_each) {
    SendMessageA(box, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(box, nullptr, TRUE);
  }
  pump();
  UpdateWindow(box);
  const double ms = ms_since(start);
  DestroyWindow(box);
  pump();
  return ms;
}

template <typename F> double best_of_three(F run) {
  double best = run();
  for (int i = 0; i < 2; ++i) {
    const double t = run();
    if (t < best)
      best = t;
  }
  return best;
}

void bench_appends(int32_t window) {
  HWND parent = hwnd_of_window(window);
  const int n = 2000;
  const std::vector<std::string> lines = make_lines(n);
  const double ours = best_of_three([&] { return binding_fill(window, lines); });
  const double native = best_of_three([&] { return native_fill(parent, lines, false); });
  const double each =
      native_fill(parent, std::vector<std::string>(lines.begin(), lines.begin() + 200), true) * n /
      200;
  std::printf("%d appends, milliseconds (per line, microseconds)\n", n);
  std::printf("  ADD_LIST_BOX_ITEM, then painted          %9.2f (%6.2f)\n", ours, ours * 1e3 / n);
  std::printf("  LISTBOX, LB_ADDSTRING, redraw off        %9.2f (%6.2f)\n", native,
              native * 1e3 / n);
  std::printf("  LISTBOX, redrawn after each line         %9.2f (%6.2f)  (200 lines, times 10)\n",
              each, each * 1e3 / n);
  std::printf("  ratio binding / native                   %9.2f\n", ours / native);
}

// Rounds of each taken in turn, the best kept: the machine's other load
// moves both alike.
void bench_check_event() {
  const int calls = 2000;
  auto round = [&](auto step) {
    auto start = Clock::now();
    for (int i = 0; i < calls; ++i)
      step();
    return ms_since(start) * 1e3 / calls;
  };
  pump();
  double ours = 1e9, bare = 1e9;
  for (int r = 0; r < 10; ++r) {
    ours = std::min(ours, round([] { check_event__(); }));
    bare = std::min(bare, round(pump));
  }
  std::printf("CHECK_EVENT, nothing pending: %.2f us a call; bare PeekMessage loop: %.2f us; "
              "ratio %.2f\n",
              ours, bare, ours / bare);
}

// A computation's step: a progress bar's per cent and a status line set,
// then the events handled; through the binding, and on the native progress
// bar and static text set by their messages with the bare loop.
void bench_step(int32_t window) {
  const int steps = 2000;
  const int32_t bar_rect[4] = {5, 210, 300, 20}, label_rect[4] = {320, 210, 300, 20};
  const int32_t bar = new_progress_bar__(&window, bar_rect);
  const int32_t label = new_label__(&window, label_rect, "ready", 5);
  HWND parent = hwnd_of_window(window);
  HWND native_bar = CreateWindowExA(0, "msctls_progress32", "", WS_CHILD | WS_VISIBLE, 5, 235, 300,
                                    20, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
  HWND native_label = CreateWindowExA(0, "STATIC", "ready", WS_CHILD | WS_VISIBLE, 320, 235, 300,
                                      20, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
  check_event__();
  char status[32];
  auto round = [&](auto step) {
    auto start = Clock::now();
    for (int i = 0; i < steps; ++i) {
      std::snprintf(status, sizeof status, "step %d", i);
      step(i * 100 / steps);
    }
    return ms_since(start) * 1e3 / steps;
  };
  double ours = 1e9, bare = 1e9;
  for (int r = 0; r < 5; ++r) {
    ours = std::min(ours, round([&](int32_t percent) {
                      set_control_value__(&bar, &percent);
                      set_control_text__(&label, status, static_cast<int32_t>(std::strlen(status)));
                      check_event__();
                    }));
    bare = std::min(bare, round([&](int percent) {
                      SendMessageA(native_bar, PBM_SETPOS, static_cast<WPARAM>(percent), 0);
                      SetWindowTextA(native_label, status);
                      pump();
                    }));
  }
  std::printf("a step setting a progress bar and a status line, then CHECK_EVENT: %.2f us; "
              "native controls and the bare loop: %.2f us; ratio %.2f\n",
              ours, bare, ours / bare);
}

} // namespace

int main() {
  new_app__();
  const int32_t rect[4] = {10, 10, 640, 240}, style = APP_STANDARD_WINDOW;
  const int32_t window = new_window__(rect, "list bench", &style, 10);
  show_window__(&window);
  check_event__();
  bench_appends(window);
  bench_check_event();
  bench_step(window);
  del_app__();
  return 0;
}
