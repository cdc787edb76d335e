// Radio buttons: round buttons of which one of a group is on. FLTK's own
// radio type turns off every radio button of the window, not of the
// group: the group is ours (radio_groups.h). A click or Space turns one on;
// the arrow keys move to the group's next or previous button and turn it
// on, as Windows does.
#include "changes.h"
#include "internal.h"
#include "long_text.h"
#include "radio_groups.h"
#include "show_changes.h"

#include <FL/Fl.H>
#include <FL/Fl_Round_Button.H>

namespace apptk::fltk {

namespace {

class RadioButton : public Fl_Round_Button {
public:
  RadioButton() : Fl_Round_Button(0, 0, 1, 1) {
    type(FL_TOGGLE_BUTTON);
    box(FL_FLAT_BOX); // repaints its background when the label changes
    when(FL_WHEN_CHANGED);
  }
  int handle(int event) override {
    if (event == FL_KEYBOARD && Fl::focus() == this) {
      const int key = Fl::event_key();
      const int dir = key == FL_Down || key == FL_Right ? 1
                      : key == FL_Up || key == FL_Left  ? -1
                                                        : 0;
      Control *c = control_of(this);
      if (dir && c) {
        Control *next = next_in_group(c, dir);
        if (next != c) {
          static_cast<Fl_Widget *>(next->widget)->take_focus();
          if (turn_radio_on(next))
            run_action(next);
        }
        return 1;
      }
    }
    return Fl_Round_Button::handle(event);
  }
};

// A toggle: a click on the button that is on turns it back on, and changes nothing.
void toggled_callback(Fl_Widget *w, void *) {
  Control *c = control_of(w);
  if (!c)
    return;
  auto *button = static_cast<Fl_Button *>(w);
  if (!button->value()) {
    button->value(1);
    return;
  }
  button->value(0); // turn_radio_on finds it off, as before the click
  if (turn_radio_on(c))
    run_action(c);
}

} // namespace


bool radio_shows_on(Control *radio) {
  return static_cast<Fl_Button *>(radio->widget)->value() != 0;
}

void show_radio(Control *radio, bool on) {
  static_cast<Fl_Button *>(radio->widget)->value(on ? 1 : 0);
  show_change();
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
  RadioButton *button = new RadioButton;
  button->copy_label(control_label(c, button).c_str());
  button->callback(toggled_callback);
  button->value(first ? 0 : 1);
  add_to_window(window, c, button);
  return c;
}

} // namespace apptk::fltk
