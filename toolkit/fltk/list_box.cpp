// List boxes: the ListBoxState record, two scroll bars and a list area that
// draws from the record every time, so edits of the record by the caller
// show after a redraw. The owner of the record is the list box's Control.
// The records and the list area's rules are common/list_area.cpp.
#include "internal.h"
#include "text_draw.h"

#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Scrollbar.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cstring>

namespace apptk::fltk {
namespace {

constexpr int INSET = 2; // the list area's frame, inside which the items are drawn

class ListArea : public Fl_Widget {
public:
  explicit ListArea(Control *list) : Fl_Widget(0, 0, 1, 1), list_(list) {
    selection_color(FL_SELECTION_COLOR);
  }

  void draw() override {
    draw_box(FL_DOWN_BOX, FL_BACKGROUND2_COLOR);
    ListBoxState *s = state_of(list_);
    if (!s)
      return;
    AppFont *f = s->owner->font;
    const int lh = line_height(s), inner_h = h() - 2 * INSET;
    fl_push_clip(x() + INSET, y() + INSET, w() - 2 * INSET, inner_h);
    fl_font(f->face, f->size);
    // A disabled list box draws greyed.
    const Fl_Color ink = active_r() ? FL_FOREGROUND_COLOR : fl_inactive(FL_FOREGROUND_COLOR);
    for (const ListRow &row : visible_rows(s, inner_h)) {
      const int top = y() + INSET + row.y;
      if (row.selected) {
        Fl_Color mark = active_r() ? selection_color() : fl_inactive(selection_color());
        fl_color(mark);
        fl_rectf(x() + INSET, top, w() - 2 * INSET, lh);
        fl_color(fl_contrast(ink, mark));
      } else {
        fl_color(ink);
      }
      const char *item = s->items[row.index];
      draw_line_within(f, item, std::strlen(item), x() + INSET + row.x,
                       top + f->height - fl_descent(), false, x(), x() + w());
    }
    fl_pop_clip();
  }

  int handle(int event) override {
    ListBoxState *s = state_of(list_);
    if (!s)
      return Fl_Widget::handle(event);
    switch (event) {
    case FL_PUSH: {
      if (Fl::event_button() != FL_LEFT_MOUSE)
        return 1;
      take_focus();
      int index = row_at(s, Fl::event_y() - y() - INSET);
      if (index >= 0)
        s->owner->value = index;
      redraw();
      run_action(list_);
      return 1;
    }
    case FL_FOCUS:
    case FL_UNFOCUS:
      return 1;
    case FL_KEYBOARD:
      if (Fl::event_key() == FL_Up || Fl::event_key() == FL_Down) {
        if (move_selection(s, Fl::event_key() == FL_Up ? -1 : 1)) {
          redraw();
          run_action(list_);
        }
        return 1;
      }
      return 0;
    case FL_MOUSEWHEEL:
      scroll_list(s, s->v_pos + WHEEL_LINES * Fl::event_dy());
      redraw();
      return 1;
    }
    return Fl_Widget::handle(event);
  }

private:
  Control *list_;
};

// A bar's user data is its record, whose parent is the list box.
void scroll_callback(Fl_Widget *w, void *) {
  Control *bar = control_of(w);
  ListBoxState *s = bar ? state_of(bar->parent) : nullptr;
  if (!s)
    return;
  int pos = static_cast<int>(static_cast<Fl_Scrollbar *>(w)->value());
  if (bar == s->v_bar)
    s->v_pos = pos;
  else
    s->h_pos = pos;
  static_cast<Fl_Widget *>(s->list_area->widget)->redraw();
}

// The list box's widgets: a group holding the two scroll bars and the area.
bool attach_widgets(Control *list) {
  ListBoxState *s = static_cast<ListBoxState *>(list->data);
  const Rect &r = list->area;
  Fl_Group *group = new Fl_Group(0, 0, std::max(r.width, 0), std::max(r.height, 0));
  group->resizable(nullptr); // moving the list box moves its children, unscaled
  group->user_data(list);
  Fl_Scrollbar *vbar = new Fl_Scrollbar(0, 0, 1, 1);
  Fl_Scrollbar *hbar = new Fl_Scrollbar(0, 0, 1, 1);
  hbar->type(FL_HORIZONTAL);
  vbar->linesize(1); // an arrow moves one line, as on Windows (FLTK's default: 16)
  hbar->linesize(8);
  ListArea *area = new ListArea(list);
  group->end();
  Control *children[] = {s->v_bar, s->h_bar, s->list_area};
  Fl_Widget *widgets[] = {vbar, hbar, area};
  for (int i = 0; i < 3; ++i) {
    widgets[i]->user_data(children[i]);
    children[i]->widget = widgets[i];
  }
  vbar->callback(scroll_callback); // the user data stays the bar's record
  hbar->callback(scroll_callback);
  list->widget = group;
  Control *window = list->parent;
  static_cast<Fl_Window *>(window->widget)->add(group);
  layout_window(window);
  return true;
}

} // namespace
} // namespace apptk::fltk

namespace apptk::fltk {

Control *new_list_box(Control *window, Rect r, char **items, MenuAction action) {
  return new_list_box_records(window, r, items, action, attach_widgets);
}

} // namespace apptk::fltk
