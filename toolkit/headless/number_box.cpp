// Number boxes: the value in the record's state (number_box.h), the field
// showing it as natively.
#include "number_box.h"
#include "internal.h"

namespace apptk::headless {

void show_number(Control *box) {
  widgetless(box)->field = format_number(number_state(box)->value);
}

Control *new_number_box(Control *window, Rect r, float value, float min, float max,
                        MenuAction action) {
  Control *c = new_window_control(window, KIND_NUMBER_BOX, r, "", action);
  if (!c)
    return nullptr;
  c->data = new_number_state(value, min, max);
  if (!c->data || !add_to_window(window, c))
    return nullptr; // released with the window, as a record without a widget
  show_number(c);
  return c;
}

} // namespace apptk::headless
