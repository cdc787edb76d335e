// The controls that hold a value: check boxes (0 or 1), sliders over a
// range of integers, progress bars (0 to 100 per cent), with the native
// clamping; choices, radio buttons and tab sets answer through their rows.
#include "changes.h"
#include "internal.h"
#include "radio_groups.h"
#include "tables.h"
#include "timers.h"

#include <algorithm>

namespace apptk::headless {

Control *new_check_box(Control *window, Rect r, const char *label, MenuAction action) {
  Control *c = new_window_control(window, KIND_CHECK_BOX, r, label, action);
  return c && add_to_window(window, c) ? c : nullptr;
}

Control *new_slider(Control *window, Rect r, int min, int max, MenuAction action) {
  Control *c = new_window_control(window, KIND_SLIDER, r, "", action);
  Widgetless *w = c ? add_to_window(window, c) : nullptr;
  if (!w)
    return nullptr;
  w->min = min;
  w->max = std::max(min, max);
  w->value = min;
  return c;
}

Control *new_progress_bar(Control *window, Rect r) {
  Control *c = new_window_control(window, KIND_PROGRESS_BAR, r, "", nullptr);
  return c && add_to_window(window, c) ? c : nullptr;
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
  default: // check box, slider, progress bar
    return widgetless(c)->value;
  }
}

void set_control_value(Control *c, int value) {
  if (is_timer(c))
    return set_timer_interval(c, value);
  if (live_control(c, KIND_TABS))
    return backend_set_tabs_value(c, value);
  if (!live_control(c) || !has_value(c->kind))
    return;
  Widgetless *w = widgetless(c);
  switch (c->kind) {
  case KIND_CHOICE:
    return set_choice_value(c, chosen_line(value, static_cast<int>(w->lines.size()) - 1));
  case KIND_RADIO_BUTTON:
    if (value > 0)
      turn_radio_on(c);
    return; // 0: one of the group stays on
  case KIND_CHECK_BOX:
    w->value = value > 0 ? 1 : 0;
    return;
  case KIND_SLIDER:
    w->value = std::clamp(value, w->min, w->max);
    return;
  default:
    w->value = clamp_percent(value);
  }
}

void set_slider_live(Control *slider, int live) {
  if (live_control(slider, KIND_SLIDER))
    widgetless(slider)->live = live != 0;
}

} // namespace apptk::headless
