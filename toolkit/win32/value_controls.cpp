// The controls that hold a value: check boxes (BS_AUTOCHECKBOX: a click or
// Space toggles them), horizontal sliders over a range of integers (the
// trackbar of comctl32: mouse and arrow keys) and progress bars of our own,
// drawn with the per cent written on them (Win32's has no text). The
// window's procedure runs the actions: BN_CLICKED, and TB_ENDTRACK once a
// slider's move is over.
#include "changes.h"
#include "internal.h"
#include "long_text.h"
#include "radio_groups.h"
#include "show_changes.h"
#include "timers.h"

#include <algorithm>
#include <commctrl.h>

namespace apptk::win32 {
namespace {

WNDPROC trackbar_proc = nullptr; // the class's own, which ours hands on to

// A click in the slider's channel moves the thumb there, as a user of the
// other backend expects (the trackbar itself would move it one page
// towards the click); a drag on the thumb goes on as the trackbar does it.
LRESULT CALLBACK slider_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_LBUTTONDOWN && IsWindowEnabled(hwnd)) {
    RECT thumb, channel;
    SendMessageA(hwnd, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    SendMessageA(hwnd, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
    POINT at = {static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
    if (!PtInRect(&thumb, at)) {
      const int low = static_cast<int>(SendMessageA(hwnd, TBM_GETRANGEMIN, 0, 0));
      const int high = static_cast<int>(SendMessageA(hwnd, TBM_GETRANGEMAX, 0, 0));
      const int half = (thumb.right - thumb.left) / 2;
      const int span = std::max<int>(channel.right - channel.left - 2 * half, 1);
      const int x = std::clamp<int>(at.x - channel.left - half, 0, span);
      SetFocus(hwnd);
      SendMessageA(hwnd, TBM_SETPOS, TRUE, low + (x * (high - low) + span / 2) / span);
      SendMessageA(GetParent(hwnd), WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, 0),
                   reinterpret_cast<LPARAM>(hwnd));
      return 0;
    }
  }
  return CallWindowProcA(trackbar_proc, hwnd, msg, wp, lp);
}

} // namespace

// A live slider's state holds 1, its extra the position its action last ran at.
void slider_moved(Control *slider, int code) {
  if (!slider->state) {
    if (code == TB_ENDTRACK)
      run_action(slider);
    return;
  }
  const int pos = static_cast<int>(SendMessageA(hwnd_of(slider), TBM_GETPOS, 0, 0));
  if (pos == slider->extra)
    return;
  slider->extra = pos;
  run_action(slider);
}

LRESULT CALLBACK progress_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  Control *c = control_of(hwnd);
  switch (msg) {
  case WM_ERASEBKGND:
    return 1; // painted whole in WM_PAINT
  case WM_PAINT: {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT r;
    GetClientRect(hwnd, &r);
    FillRect(dc, &r, GetSysColorBrush(COLOR_WINDOW));
    DrawEdge(dc, &r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    const int percent = c ? c->value : 0;
    RECT filled = r;
    filled.right = r.left + (r.right - r.left) * percent / 100;
    HBRUSH fill = CreateSolidBrush(RGB(120, 160, 220)); // light enough to read the per cent on
    FillRect(dc, &filled, fill);
    DeleteObject(fill);
    if (c) {
      HGDIOBJ old = SelectObject(dc, hfont_of(c->font));
      SetBkMode(dc, TRANSPARENT);
      SetTextColor(dc, GetSysColor(IsWindowEnabled(hwnd) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
      std::string text = percent_text(percent);
      DrawTextA(dc, text.c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
      SelectObject(dc, old);
    }
    EndPaint(hwnd, &ps);
    return 0;
  }
  }
  return DefWindowProcA(hwnd, msg, wp, lp);
}

} // namespace apptk::win32

namespace apptk::win32 {

Control *new_check_box(Control *window, Rect r, const char *label, MenuAction action) {
  Control *c = new_window_control(window, KIND_CHECK_BOX, r, label, action);
  if (!c || !child_window(c, window, "BUTTON", shown_text(c).c_str(), WS_TABSTOP | BS_AUTOCHECKBOX))
    return nullptr;
  layout_window(window);
  return c;
}

Control *new_slider(Control *window, Rect r, int min, int max, MenuAction action) {
  Control *c = new_window_control(window, KIND_SLIDER, r, "", action);
  if (!c)
    return nullptr;
  HWND slider = child_window(c, window, TRACKBAR_CLASSA, "", WS_TABSTOP | TBS_HORZ | TBS_NOTICKS);
  if (!slider)
    return nullptr;
  SendMessageA(slider, TBM_SETRANGEMIN, FALSE, min);
  SendMessageA(slider, TBM_SETRANGEMAX, FALSE, std::max(min, max));
  SendMessageA(slider, TBM_SETPOS, TRUE, min);
  WNDPROC own = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(slider, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(slider_proc)));
  if (!trackbar_proc)
    trackbar_proc = own;
  layout_window(window);
  return c;
}

Control *new_progress_bar(Control *window, Rect r) {
  Control *c = new_window_control(window, KIND_PROGRESS_BAR, r, "", nullptr);
  if (!c || !child_window(c, window, PROGRESS_CLASS_OWN, "", 0))
    return nullptr;
  c->value = 0;
  layout_window(window);
  return c;
}

int get_control_value(Control *c) {
  if (is_timer(c))
    return c->value;
  if (live_control(c, KIND_TABS))
    return backend_tabs_value(c);
  if (!live_control(c) || !has_value(c->kind))
    return 0;
  switch (c->kind) {
  case KIND_CHOICE:
    return choice_value(c);
  case KIND_RADIO_BUTTON:
    return radio_shows_on(c) ? 1 : 0;
  case KIND_CHECK_BOX:
    return SendMessageA(hwnd_of(c), BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
  case KIND_SLIDER:
    return static_cast<int>(SendMessageA(hwnd_of(c), TBM_GETPOS, 0, 0));
  default:
    return c->value;
  }
}

void set_control_value(Control *c, int value) {
  if (is_timer(c))
    return set_timer_interval(c, value);
  if (live_control(c, KIND_TABS))
    return backend_set_tabs_value(c, value);
  if (!live_control(c) || !has_value(c->kind))
    return;
  // A loop that sets its progress at every step mostly repeats the value:
  // then nothing needs drawing.
  if (get_control_value(c) == value)
    return;
  HWND hwnd = hwnd_of(c);
  switch (c->kind) {
  case KIND_CHOICE:
    return set_choice_value(
        c, chosen_line(value, static_cast<int>(SendMessageA(hwnd, CB_GETCOUNT, 0, 0)) - 1));
  case KIND_RADIO_BUTTON:
    if (value > 0)
      turn_radio_on(c);
    return; // 0: one of the group stays on
  case KIND_CHECK_BOX:
    SendMessageA(hwnd, BM_SETCHECK, value > 0 ? BST_CHECKED : BST_UNCHECKED, 0);
    break;
  case KIND_SLIDER: {
    const int low = static_cast<int>(SendMessageA(hwnd, TBM_GETRANGEMIN, 0, 0));
    const int high = static_cast<int>(SendMessageA(hwnd, TBM_GETRANGEMAX, 0, 0));
    SendMessageA(hwnd, TBM_SETPOS, TRUE, std::clamp(value, low, high));
    break;
  }
  default:
    c->value = clamp_percent(value);
    InvalidateRect(hwnd, nullptr, FALSE);
  }
  show_change();
}

void set_slider_live(Control *slider, int live) {
  if (!live_control(slider, KIND_SLIDER))
    return;
  slider->state = live != 0;
  slider->extra = get_control_value(slider);
}

} // namespace apptk::win32
