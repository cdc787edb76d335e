// The Windows build's change bench (under Wine here): 100,000
// SET_CONTROL_TEXT (a label) and 100,000 SET_CONTROL_VALUE (a progress bar)
// in a loop without CHECK_EVENT, through the binding, where each change
// shows at once, against the same changes to a native STATIC and a native
// progress bar that are only marked for painting (SetWindowTextA, PBM_SETPOS).
#include "change_bench.h"

#include <windows.h>

#include <commctrl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

void native_changes(double &text_us, double &value_us) {
  HWND win = CreateWindowExA(0, "STATIC", "change bench native", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                             100, 100, 320, 120, nullptr, nullptr, nullptr, nullptr);
  HWND label = CreateWindowExA(0, "STATIC", "ready", WS_CHILD | WS_VISIBLE, 5, 35, 290, 20, win,
                               nullptr, nullptr, nullptr);
  HWND bar = CreateWindowExA(0, PROGRESS_CLASSA, "", WS_CHILD | WS_VISIBLE, 5, 5, 290, 20, win,
                             nullptr, nullptr, nullptr);
  pump();
  char text[32];
  auto start = Clock::now();
  for (int i = 0; i < CHANGES; ++i) {
    std::snprintf(text, sizeof text, "step %d", i);
    SetWindowTextA(label, text);
  }
  text_us = micros_per_change(start);
  start = Clock::now();
  for (int i = 0; i < CHANGES; ++i)
    SendMessageA(bar, PBM_SETPOS, i % 101, 0);
  value_us = micros_per_change(start);
  pump();
  DestroyWindow(win);
}

} // namespace

int main(int argc, char **argv) {
  if (argc > 1)
    CHANGES = std::atoi(argv[1]);
  INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_PROGRESS_CLASS};
  InitCommonControlsEx(&icc);
  new_app__();
  double text_us = 0, value_us = 0, native_text_us = 0, native_value_us = 0;
  binding_changes(text_us, value_us);
  native_changes(native_text_us, native_value_us);
  std::printf("%d changes, microseconds each      binding  native marked only\n", CHANGES);
  std::printf("SET_CONTROL_TEXT (a label)         %7.3f  %7.3f\n", text_us, native_text_us);
  std::printf("SET_CONTROL_VALUE (a progress bar) %7.3f  %7.3f\n", value_us, native_value_us);
  del_app__();
  return 0;
}
