// The controls that hold a value: check boxes (toggled by a click or Space),
// horizontal sliders over a range of integers (mouse and arrow keys) and
// progress bars (0 to 100 per cent, written on the bar).
#include "changes.h"
#include "internal.h"
#include "long_text.h"
#include "radio_groups.h"
#include "show_changes.h"
#include "timers.h"

#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Progress.H>
#include <FL/Fl_Slider.H>

#include <algorithm>

namespace apptk::fltk {

namespace {

// Runs after the user's change: a toggle, or a slider move once released
// (a mouse drag ends, an arrow key has moved it).
void changed_callback(Fl_Widget *w, void *) {
  run_action(control_of(w));
}

void show_percent(Fl_Progress *bar, int percent) {
  bar->value(static_cast<float>(percent));
  bar->copy_label(percent_text(percent).c_str());
}

} // namespace

Control *new_check_box(Control *window, Rect r, const char *label, MenuAction action) {
  Control *c = new_window_control(window, KIND_CHECK_BOX, r, label, action);
  if (!c)
    return nullptr;
  Fl_Check_Button *box = new Fl_Check_Button(0, 0, 1, 1);
  box->box(FL_FLAT_BOX); // repaints its background when the label changes
  box->copy_label(control_label(c, box).c_str());
  box->callback(changed_callback);
  add_to_window(window, c, box);
  return c;
}

Control *new_slider(Control *window, Rect r, int min, int max, MenuAction action) {
  Control *c = new_window_control(window, KIND_SLIDER, r, "", action);
  if (!c)
    return nullptr;
  Fl_Slider *slider = new Fl_Slider(0, 0, 1, 1);
  slider->type(FL_HOR_NICE_SLIDER);
  slider->bounds(min, std::max(min, max));
  slider->step(1);
  slider->value(min);
  slider->when(FL_WHEN_RELEASE);
  slider->callback(changed_callback);
  add_to_window(window, c, slider);
  return c;
}

Control *new_progress_bar(Control *window, Rect r) {
  Control *c = new_window_control(window, KIND_PROGRESS_BAR, r, "", nullptr);
  if (!c)
    return nullptr;
  Fl_Progress *bar = new Fl_Progress(0, 0, 1, 1);
  bar->minimum(0);
  bar->maximum(100);
  bar->selection_color(fl_rgb_color(120, 160, 220)); // light enough to read the per cent on
  show_percent(bar, 0);
  add_to_window(window, c, bar);
  return c;
}

int get_control_value(Control *c) {
  if (is_timer(c))
    return c->value;
  if (live_control(c, KIND_TABS))
    return backend_tabs_value(c);
  if (!live_control(c) || !has_value(c->kind))
    return 0;
  Fl_Widget *w = static_cast<Fl_Widget *>(c->widget);
  switch (c->kind) {
  case KIND_CHOICE:
    return choice_value(c);
  case KIND_RADIO_BUTTON:
    return radio_shows_on(c) ? 1 : 0;
  case KIND_CHECK_BOX:
    return static_cast<Fl_Check_Button *>(w)->value() ? 1 : 0;
  case KIND_SLIDER:
    return static_cast<int>(static_cast<Fl_Slider *>(w)->value());
  default:
    return static_cast<int>(static_cast<Fl_Progress *>(w)->value());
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
  Fl_Widget *w = static_cast<Fl_Widget *>(c->widget);
  switch (c->kind) {
  case KIND_CHOICE:
    // size() counts the menu's closing empty item too.
    return set_choice_value(
        c, chosen_line(value, std::max(static_cast<Fl_Choice *>(w)->size() - 1, 0) - 1));
  case KIND_RADIO_BUTTON:
    if (value > 0)
      turn_radio_on(c);
    return; // 0: one of the group stays on
  case KIND_CHECK_BOX:
    static_cast<Fl_Check_Button *>(w)->value(value > 0 ? 1 : 0);
    break;
  case KIND_SLIDER: {
    Fl_Slider *slider = static_cast<Fl_Slider *>(w);
    const int low = static_cast<int>(slider->minimum()), high = static_cast<int>(slider->maximum());
    slider->value(std::clamp(value, low, high));
    break;
  }
  default:
    show_percent(static_cast<Fl_Progress *>(w), clamp_percent(value));
  }
  w->redraw();
  show_change();
}

void set_slider_live(Control *slider, int live) {
  if (!live_control(slider, KIND_SLIDER))
    return;
  static_cast<Fl_Slider *>(slider->widget)->when(live ? FL_WHEN_CHANGED : FL_WHEN_RELEASE);
}

} // namespace apptk::fltk
