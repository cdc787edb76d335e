// Radio buttons: on or off; a group's first button starts on (radio_groups.h
// keeps one of the group on).
#include "internal.h"
#include "radio_groups.h"

namespace apptk::headless {

bool radio_shows_on(Control *radio) {
  return widgetless(radio)->value != 0;
}

void show_radio(Control *radio, bool on) {
  widgetless(radio)->value = on ? 1 : 0;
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
  Widgetless *w = add_to_window(window, c);
  if (!w)
    return nullptr;
  w->value = first ? 0 : 1;
  return c;
}

} // namespace apptk::headless
