// Check boxes, sliders and progress bars: headless keeps the value; the page
// sends the user's new value ("value"), which is stored, then the action
// runs. A slider sends while dragged only once it is live.
#include "changes.h"
#include "containers.h"
#include "internal.h"
#include "page_sync.h"
#include "show_changes.h"
#include "widgetless.h"

#include <algorithm>

namespace apptk {
namespace web {
namespace {

// The user's new value, checked; false when the message has none.
bool new_value(const nlohmann::json &m, long long &value) {
  if (m["t"].get<std::string>() != "value") {
    ignored(m, "it takes \"value\"");
    return false;
  }
  return int_field(m, "value", value);
}

} // namespace

void describe_CHECK_BOX(Control *c, nlohmann::json &out) {
  out["value"] = headless::get_control_value(c);
}

void on_CHECK_BOX_message(Control *c, const nlohmann::json &m) {
  long long value = 0;
  if (!new_value(m, value))
    return;
  if (value != 0 && value != 1)
    return ignored(m, "a check box's value is 0 or 1");
  headless::set_control_value(c, static_cast<int>(value));
  run_action(c);
}

void describe_SLIDER(Control *c, nlohmann::json &out) {
  const headless::Widgetless *w = headless::widgetless(c);
  out["value"] = headless::get_control_value(c);
  out["min"] = w ? w->min : 0;
  out["max"] = w ? w->max : 0;
  out["live"] = w && w->live;
}

void on_SLIDER_message(Control *c, const nlohmann::json &m) {
  long long value = 0;
  if (!new_value(m, value))
    return;
  const headless::Widgetless *w = headless::widgetless(c);
  if (!w || value < w->min || value > w->max)
    return ignored(m, "the value is outside the slider's range");
  headless::set_control_value(c, static_cast<int>(value));
  run_action(c);
}

void describe_PROGRESS_BAR(Control *c, nlohmann::json &out) {
  const int percent = headless::get_control_value(c);
  out["value"] = percent;
  out["text"] = percent_text(percent);
}

Control *new_check_box(Control *window, Rect r, const char *label, MenuAction action) {
  return page_added(headless::new_check_box(window, r, label, action));
}

Control *new_slider(Control *window, Rect r, int min, int max, MenuAction action) {
  return page_added(headless::new_slider(window, r, min, max, action));
}

Control *new_progress_bar(Control *window, Rect r) {
  return page_added(headless::new_progress_bar(window, r));
}

// Every kind with a value (choices, radio buttons, tab pages too) shows it
// again; a progress loop that repeats its value sends nothing.
void set_control_value(Control *c, int value) {
  const bool live = live_control(c) && c->kind != KIND_TIMER;
  const int before = live ? headless::get_control_value(c) : 0;
  headless::set_control_value(c, value);
  if (live && live_control(c) && headless::get_control_value(c) != before) {
    page_update(c);
    if (c->kind == KIND_RADIO_BUTTON) // the others of its group turn off
      for_each_placed(window_of(c), [](Control *o) {
        if (o->kind == KIND_RADIO_BUTTON)
          page_update(o);
      });
    show_change();
  }
}

void set_slider_live(Control *slider, int live) {
  headless::set_slider_live(slider, live);
  if (live_control(slider, KIND_SLIDER))
    page_update(slider);
}

} // namespace web
} // namespace apptk
