// Number boxes: a field for a number with up and down buttons beside it.
// Return or the focus leaving takes the typed text (number_box.h); one
// that is no valid value turns the field pink until a valid one is given.
// The Up and Down keys step as the buttons do.
#include "number_box.h"
#include "containers.h"
#include "internal.h"
#include "show_changes.h"

#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Repeat_Button.H>

#include <algorithm>

namespace apptk::fltk {

namespace {

const Fl_Color MARKED = fl_rgb_color(255, 190, 190);

void step(Control *c, int dir) {
  NumberBoxState *s = number_state(c);
  const float before = s->value;
  s->value = stepped_value(*s, dir);
  show_number(c);
  if (s->value != before)
    run_action(c);
}

class Field : public Fl_Input {
public:
  Field() : Fl_Input(0, 0, 1, 1) {}
  int handle(int event) override {
    if (event == FL_KEYBOARD && (Fl::event_key() == FL_Up || Fl::event_key() == FL_Down)) {
      if (Control *c = control_of(parent())) {
        step(c, Fl::event_key() == FL_Up ? 1 : -1);
        return 1;
      }
    }
    return Fl_Input::handle(event);
  }
};

// The field and its two buttons, placed again at each size.
class NumberBox : public Fl_Group {
public:
  Field *field;
  Fl_Repeat_Button *up, *down;
  NumberBox() : Fl_Group(0, 0, 1, 1) {
    field = new Field;
    up = new Fl_Repeat_Button(0, 0, 1, 1, "@-18>");
    down = new Fl_Repeat_Button(0, 0, 1, 1, "@-12>");
    end();
    place();
  }
  void resize(int X, int Y, int W, int H) override {
    Fl_Widget::resize(X, Y, W, H);
    place();
  }
  void place() {
    const int button = std::min(std::max(h() * 3 / 4, 12), std::max(w() / 3, 1));
    field->resize(x(), y(), std::max(w() - button, 1), h());
    up->resize(x() + w() - button, y(), button, h() / 2);
    down->resize(x() + w() - button, y() + h() / 2, button, h() - h() / 2);
  }
};

NumberBox *box_of(Control *c) {
  return static_cast<NumberBox *>(c->widget);
}

void field_callback(Fl_Widget *w, void *) {
  Control *c = control_of(w->parent());
  if (!c)
    return;
  Fl_Input *field = static_cast<Fl_Input *>(w);
  const bool changed = take_number_text(c, field->value());
  field->color(number_state(c)->marked ? MARKED : FL_BACKGROUND2_COLOR);
  field->redraw();
  if (changed)
    run_action(c);
}

void button_callback(Fl_Widget *w, void *dir) {
  if (Control *c = control_of(w->parent()))
    step(c, dir ? 1 : -1);
}

} // namespace


void show_number(Control *box) {
  Fl_Input *field = box_of(box)->field;
  field->value(format_number(number_state(box)->value).c_str());
  field->color(FL_BACKGROUND2_COLOR);
  field->redraw();
  show_change();
}


Control *new_number_box(Control *window, Rect r, float value, float min, float max,
                            MenuAction action) {
  Control *c = new_window_control(window, KIND_NUMBER_BOX, r, "", action);
  if (!c)
    return nullptr;
  c->data = new_number_state(value, min, max);
  if (!c->data)
    return nullptr; // released with the window, as a record without a widget
  NumberBox *box = new NumberBox;
  box->field->callback(field_callback);
  box->field->when(FL_WHEN_ENTER_KEY_ALWAYS | FL_WHEN_RELEASE_ALWAYS);
  box->up->callback(button_callback, reinterpret_cast<void *>(1));
  box->down->callback(button_callback, nullptr);
  if (is_container(c->parent))
    box->field->textsize(c->font->size);
  add_to_window(window, c, box);
  show_number(c);
  return c;
}

} // namespace apptk::fltk
