// Radio buttons: BS_RADIOBUTTON buttons whose checks the group keeps
// (radio_groups.h): the window's procedure turns a clicked one on, and the
// loop gives the arrow keys of a focused one to the group (radio_key).
#include "internal.h"
#include "long_text.h"
#include "radio_groups.h"
#include "show_changes.h"

namespace apptk::win32 {


bool radio_shows_on(Control *radio) {
  return SendMessageA(hwnd_of(radio), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void show_radio(Control *radio, bool on) {
  SendMessageA(hwnd_of(radio), BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
  show_change();
}

void radio_clicked(Control *radio) {
  if (turn_radio_on(radio))
    run_action(radio);
}

bool radio_key(Control *radio, WPARAM key) {
  const int dir = key == VK_DOWN || key == VK_RIGHT ? 1 : key == VK_UP || key == VK_LEFT ? -1 : 0;
  if (!dir)
    return false;
  Control *next = next_in_group(radio, dir);
  if (next != radio) {
    SetFocus(hwnd_of(next));
    radio_clicked(next);
  }
  return true;
}


Control *new_radio_button(Control *window, Rect r, const char *label, Control *group,
                              MenuAction action) {
  bool ok = false;
  Control *first = group_to_join(window, group, ok);
  if (!ok)
    return nullptr;
  Control *c = new_window_control(window, KIND_RADIO_BUTTON, r, label, action);
  if (!c)
    return nullptr;
  c->data = first; // null for a group's first button
  HWND button =
      child_window(c, window, "BUTTON", shown_text(c).c_str(), WS_TABSTOP | BS_RADIOBUTTON);
  if (!button)
    return nullptr;
  if (!first)
    SendMessageA(button, BM_SETCHECK, BST_CHECKED, 0);
  layout_window(window);
  return c;
}

} // namespace apptk::win32
