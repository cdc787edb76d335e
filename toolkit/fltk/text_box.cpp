// Text boxes: one line of editable text; Return in it runs its action, once
// it has one.
#include "internal.h"

#include <FL/Fl_Input.H>
#include <FL/Fl_Window.H>

namespace apptk::fltk {
namespace {

void text_box_callback(Fl_Widget *w, void *) {
  run_action(control_of(w));
}

} // namespace

void watch_return(Control *box) {
  // Without an action, Return goes on to the window as before.
  static_cast<Fl_Input *>(box->widget)
      ->when(box->action ? FL_WHEN_ENTER_KEY_ALWAYS : FL_WHEN_NEVER);
}

} // namespace apptk::fltk

namespace apptk::fltk {

Control *new_text_box(Control *window, Rect r, const char *text) {
  Control *c = new_window_control(window, KIND_TEXT_BOX, r, text, nullptr);
  if (!c)
    return nullptr;
  Fl_Input *input = new Fl_Input(0, 0, 1, 1);
  input->value(c->text); // FLTK keeps its own copy, edited by the user
  input->callback(text_box_callback);
  add_to_window(window, c, input);
  watch_return(c);
  return c;
}

} // namespace apptk::fltk
