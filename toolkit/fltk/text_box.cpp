// Text boxes: one line of editable text.
#include "internal.h"

#include <FL/Fl_Input.H>
#include <FL/Fl_Window.H>

using namespace apptk;

Control *app_new_text_box(Control *window, Rect r, const char *text) {
  if (!live_control(window, KIND_WINDOW))
    return nullptr;
  Control *c = new_control(window->app, window, KIND_TEXT_BOX, text);
  if (!c)
    return nullptr;
  c->area = r;
  Fl_Input *input = new Fl_Input(0, 0, 1, 1);
  input->value(c->text); // FLTK keeps its own copy, edited by the user
  input->user_data(c);
  c->widget = input;
  static_cast<Fl_Window *>(window->widget)->add(input);
  layout_window(window);
  return c;
}
