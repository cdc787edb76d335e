// Number boxes: a window of our own holding an EDIT and an up-down control
// (UDS without a buddy: its steps come as UDN_DELTAPOS and are ours).
// Return or the focus leaving takes the typed text (number_box.h); one that
// is no valid value turns the field pink until a valid one is given. The
// loop gives the Up, Down and Return keys of the field to number_box_key.
#include "number_box.h"
#include "internal.h"
#include "show_changes.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

namespace apptk::win32 {
namespace {

const char NUMBER_BOX_CLASS[] = "AppwrapNumberBox";
const COLORREF MARKED = RGB(255, 190, 190);

// The parts are filled by new_number_box once both children exist, so code that runs before that
// gets null here.
HWND field_of(Control *c) {
  return static_cast<HWND>(number_state(c)->parts[0]);
}
HWND spin_of(Control *c) {
  return static_cast<HWND>(number_state(c)->parts[1]);
}

// Steps from the stored value: text still being typed is not read, and show_number overwrites it.
// A step that leaves the value as it was still rewrites the field but runs no action.
void step(Control *c, int dir) {
  NumberBoxState *s = number_state(c);
  const float before = s->value;
  s->value = stepped_value(*s, dir);
  show_number(c);
  if (s->value != before)
    run_action(c);
}

// The buffer has one char more than the text, for the terminating null that GetWindowTextA counts
// in its size. The repaint makes the field ask for its colour again, as the mark may have changed.
// The action comes last because it may delete the control.
void take_text(Control *c) {
  HWND field = field_of(c);
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(field)) + 1, '\0');
  GetWindowTextA(field, &text[0], static_cast<int>(text.size()));
  const bool changed = take_number_text(c, text.c_str());
  InvalidateRect(field, nullptr, TRUE);
  if (changed)
    run_action(c);
}

LRESULT CALLBACK number_box_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  Control *c = control_of(hwnd);
  if (c && c->data) {
    switch (msg) {
    case WM_SIZE: {
      const int w = LOWORD(lp), h = HIWORD(lp);
      // The button is three quarters of the height, at least 12, but no more than a third of the
      // width: 90 by 24 gives 18 and leaves the field 72, while 30 by 24 gives 10 and leaves 20.
      const int button = std::min(std::max(h * 3 / 4, 12), std::max(w / 3, 1));
      MoveWindow(field_of(c), 0, 0, std::max(w - button, 1), h, TRUE);
      MoveWindow(spin_of(c), w - button, 0, button, h, TRUE);
      return 0;
    }
    case WM_COMMAND:
      if (HIWORD(wp) == EN_KILLFOCUS)
        take_text(c);
      return 0;
    case WM_NOTIFY: {
      auto *n = reinterpret_cast<NMUPDOWN *>(lp);
      if (n->hdr.code == UDN_DELTAPOS) {
        // Only the sign counts, so a larger delta from a held button still makes one step.
        step(c, n->iDelta > 0 ? 1 : -1);
        return 1; // the up-down's own position stays
      }
      break;
    }
    case WM_CTLCOLOREDIT: {
      // One brush serves every box and is kept, since the EDIT does not free the brush it is
      // given.
      static HBRUSH marked = CreateSolidBrush(MARKED);
      if (!number_state(c)->marked)
        break;
      SetBkColor(reinterpret_cast<HDC>(wp), MARKED);
      return reinterpret_cast<LRESULT>(marked);
    }
    case WM_SETFOCUS:
      SetFocus(field_of(c));
      return 0;
    }
  }
  return DefWindowProcA(hwnd, msg, wp, lp);
}

bool register_number_box() {
  static bool done = false;
  if (done)
    return true;
  INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_UPDOWN_CLASS};
  InitCommonControlsEx(&icc);
  WNDCLASSA wc = {};
  wc.lpfnWndProc = number_box_proc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = NUMBER_BOX_CLASS;
  // A failed registration leaves done false, so the next box tries again.
  done = RegisterClassA(&wc) != 0;
  return done;
}

} // namespace

// The field shows the stored value again, so a mark left by rejected text goes too.
void show_number(Control *box) {
  number_state(box)->marked = 0;
  SetWindowTextA(field_of(box), format_number(number_state(box)->value).c_str());
  InvalidateRect(field_of(box), nullptr, TRUE);
  show_change();
}

// The loop passes whichever window has the focus, so the parent must prove to be a number box
// before its state is read.
bool number_box_key(HWND field, WPARAM key) {
  Control *c = control_of(GetParent(field));
  if (!c || c->kind != KIND_NUMBER_BOX || !c->data)
    return false;
  if (key == VK_UP || key == VK_DOWN) {
    step(c, key == VK_UP ? 1 : -1);
    return true;
  }
  if (key == VK_RETURN) {
    take_text(c);
    return true;
  }
  return false;
}

} // namespace apptk::win32

namespace apptk::win32 {

Control *new_number_box(Control *window, Rect r, float value, float min, float max,
                            MenuAction action) {
  if (!register_number_box())
    return nullptr;
  Control *c = new_window_control(window, KIND_NUMBER_BOX, r, "", action);
  if (!c)
    return nullptr;
  NumberBoxState *s = new_number_state(value, min, max);
  if (!s)
    return nullptr;
  c->data = s;
  // WS_EX_CONTROLPARENT lets the Tab search go inside the box to the field, which has the tab
  // stop.
  HWND box = child_window(c, window, NUMBER_BOX_CLASS, "", WS_CLIPCHILDREN, WS_EX_CONTROLPARENT);
  if (!box)
    return nullptr;
  HWND field = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "",
                               WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 0, 0, 1, 1, box,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
  HWND spin = CreateWindowExA(0, UPDOWN_CLASSA, "", WS_CHILD | WS_VISIBLE | UDS_ARROWKEYS, 0, 0, 1,
                              1, box, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (!field || !spin)
    return nullptr;
  // Stored before show_number and the layout, which reach the children through them.
  s->parts[0] = field;
  s->parts[1] = spin;
  SendMessageA(field, WM_SETFONT, reinterpret_cast<WPARAM>(hfont_of(c->font)), FALSE);
  SendMessageA(spin, UDM_SETRANGE32, 0, 2); // up gives +1
  // The middle of 0 to 2 leaves room for a step either way, and the position stays there because
  // UDN_DELTAPOS is answered with 1.
  SendMessageA(spin, UDM_SETPOS32, 0, 1);
  show_number(c);
  layout_window(window);
  return c;
}

} // namespace apptk::win32
