// The event loop. Every key passes the window's accelerator table first, so
// that a menu shortcut wins over a focused text box; Return presses a
// focused button, Tab moves the focus, Ctrl+Tab turns tab pages. Escape
// is left to the focused control: it never closes a window.
#include "internal.h"

namespace apptk::win32 {
namespace {

// True when the key was used here (and must not reach the control).
bool key_first(MSG &msg) {
  if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN)
    return false;
  HWND root = GetAncestor(msg.hwnd, GA_ROOT);
  Control *window = control_of(root);
  if (!window || window->kind != KIND_WINDOW)
    return false;
  if (HACCEL table = accelerators(window))
    if (TranslateAcceleratorA(root, table, &msg))
      return true; // the action ran (and may have deleted everything)
  if (msg.message == WM_KEYDOWN && msg.wParam == VK_TAB && (GetKeyState(VK_CONTROL) & 0x8000) &&
      !(GetKeyState(VK_MENU) & 0x8000) &&
      tabs_key(window, msg.hwnd, GetKeyState(VK_SHIFT) & 0x8000))
    return true;
  if (msg.message != WM_KEYDOWN || (GetKeyState(VK_CONTROL) & 0x8000) ||
      (GetKeyState(VK_MENU) & 0x8000))
    return false;
  Control *focused = control_of(msg.hwnd);
  // Return presses a focused button, and runs a focused text box's action
  // when it has one (else the text box has it).
  if (msg.wParam == VK_RETURN && focused &&
      (focused->kind == KIND_BUTTON || (focused->kind == KIND_TEXT_BOX && focused->action))) {
    run_action(focused);
    return true;
  }
  if (focused && focused->kind == KIND_RADIO_BUTTON && radio_key(focused, msg.wParam))
    return true;
  if (number_box_key(msg.hwnd, msg.wParam))
    return true;
  if (msg.wParam == VK_TAB) {
    bool back = GetKeyState(VK_SHIFT) & 0x8000;
    if (HWND next = GetNextDlgTabItem(root, msg.hwnd, back))
      SetFocus(next);
    return true;
  }
  return false;
}

void dispatch(MSG &msg) {
  if (!key_first(msg)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

// Handles one message; false when the thread was told to quit.
bool handle_one() {
  take_pending_text();
  show_list_box_changes();
  MSG msg;
  if (GetMessageA(&msg, nullptr, 0, 0) <= 0)
    return false;
  dispatch(msg);
  return true;
}

BOOL CALLBACK paint_now(HWND hwnd, LPARAM) {
  RedrawWindow(hwnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  return TRUE;
}

} // namespace

void backend_show_changes() {
  take_pending_text();
  show_list_box_changes();
  EnumThreadWindows(GetCurrentThreadId(), paint_now, 0); // the pending WM_PAINTs, now
}

} // namespace apptk::win32

namespace apptk::win32 {

// Both loops end, and app_wait_event and app_check_event answer 0, once the last window has
// been closed, once the application has been deleted, or when none of its
// windows is shown (nothing could then ever happen).
// Windows closed by their close box are released once the message is over.
void main_loop(App *app) {
  while (loop_can_run(app)) {
    if (!handle_one() && live_app(app))
      app->ended = 1;
    release_closed_windows(app);
  }
}

int wait_event(App *app) {
  if (!loop_can_run(app))
    return 0;
  if (!handle_one() && live_app(app))
    app->ended = 1;
  release_closed_windows(app);
  return live_app(app) && !app->ended;
}

int check_event(App *app) {
  if (!loop_can_run(app))
    return 0;
  take_pending_text();
  show_list_box_changes();
  MSG msg; // every pending message, no waiting
  while (live_app(app) && !app->ended && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      app->ended = 1;
      break;
    }
    dispatch(msg);
    release_closed_windows(app);
  }
  return live_app(app) && !app->ended;
}

} // namespace apptk::win32
