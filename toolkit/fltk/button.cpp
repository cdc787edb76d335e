// Buttons: a click, or Space or Return while focused, runs the action.
#include "internal.h"
#include "long_text.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>

namespace apptk::fltk {

namespace {

// Fl_Button takes Space when focused; Return is added here.
class Button : public Fl_Button {
public:
  Button(const char *label) : Fl_Button(0, 0, 1, 1, label) {}
  int handle(int event) override {
    if (event == FL_KEYBOARD && Fl::focus() == this &&
        (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter) &&
        !(Fl::event_state() & (FL_SHIFT | FL_CTRL | FL_ALT | FL_META))) {
      do_callback();
      return 1;
    }
    return Fl_Button::handle(event);
  }
};

void button_callback(Fl_Widget *w, void *) {
  run_action(control_of(w));
}

} // namespace

Control *new_button(Control *window, Rect r, const char *label, MenuAction action) {
  Control *c = new_window_control(window, KIND_BUTTON, r, label, action);
  if (!c)
    return nullptr;
  Button *b = new Button(nullptr);
  b->copy_label(control_label(c, b).c_str());
  b->callback(button_callback);
  add_to_window(window, c, b);
  return c;
}

} // namespace apptk::fltk
