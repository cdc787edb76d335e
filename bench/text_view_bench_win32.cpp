// The Windows build's text view bench (under Wine here): N lines appended
// to a shown text view through APPEND_TEXT (until the view holds them: one
// CHECK_EVENT after the appends), against the same lines appended one by
// one to a native read-only multi-line EDIT (EM_SETSEL at its end, then
// EM_REPLACESEL), as a program would append to a log by hand.
// Usage: text_view_bench_win32 [N] (default 10,000: the native EDIT's
// appends grow with its length, some 14 ms a line at 10,000 under Wine)
#include "appwrap.h"

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

std::vector<std::string> make_lines(int n) {
  std::vector<std::string> lines;
  for (int i = 0; i < n; ++i) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "batch %6d: pi = 3.14159 +- 0.00%04d", i, i % 10000);
    std::string field(buf);
    field.resize(60, ' ');
    lines.push_back(field);
  }
  return lines;
}

void pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

double binding_appends(const std::vector<std::string> &lines) {
  int32_t rect[4] = {100, 100, 420, 320}, style = 1008, view_rect[4] = {5, 5, 400, 300};
  int32_t window = new_window__(rect, "Text view bench", &style, 15);
  int32_t view = new_text_view__(&window, view_rect);
  show_window__(&window);
  check_event__();
  auto start = Clock::now();
  for (const std::string &line : lines)
    append_text__(&view, line.data(), static_cast<int32_t>(line.size()));
  check_event__();
  return seconds_since(start);
}

double native_appends(const std::vector<std::string> &lines) {
  HWND win = CreateWindowExA(0, "STATIC", "native EDIT bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                             100, 100, 420, 320, nullptr, nullptr, nullptr, nullptr);
  HWND edit = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "",
                              WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY |
                                  ES_AUTOVSCROLL,
                              5, 5, 400, 300, win, nullptr, nullptr, nullptr);
  SendMessageA(edit, EM_SETLIMITTEXT, 0, 0);
  pump();
  auto start = Clock::now();
  bool first = true;
  for (const std::string &line : lines) {
    std::string text = first ? "" : "\r\n";
    text += line.substr(0, line.find_last_not_of(' ') + 1);
    const int end = GetWindowTextLengthA(edit);
    SendMessageA(edit, EM_SETSEL, end, end);
    SendMessageA(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
    first = false;
  }
  pump();
  const double t = seconds_since(start);
  DestroyWindow(win);
  return t;
}

} // namespace

int main(int argc, char **argv) {
  const int n = argc > 1 ? std::atoi(argv[1]) : 10000;
  const std::vector<std::string> lines = make_lines(n);
  new_app__();
  const double ours = binding_appends(lines);
  const double native = native_appends(lines);
  std::printf("%d lines appended                   ms   us a line  ratio\n", n);
  std::printf("APPEND_TEXT to a shown text view %9.1f %9.2f %6.2f\n", ours * 1e3, ours / n * 1e6,
              ours / native);
  std::printf("EM_REPLACESEL into a native EDIT %9.1f %9.2f %6.2f\n", native * 1e3,
              native / n * 1e6, 1.0);
  return 0;
}
