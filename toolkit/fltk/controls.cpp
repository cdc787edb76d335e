// Operations on any control: text, area, scroll bar settings, redraw.
#include "internal.h"
#include "show_changes.h"

#include <FL/Fl_Input.H>
#include <FL/Fl_Scrollbar.H>
#include <FL/Fl_Window.H>

#include <algorithm>

namespace apptk::fltk {

char *get_control_text(Control *c) {
  if (!live_control(c))
    return nullptr;
  if (c->kind == KIND_TEXT_BOX)
    // FLTK's buffer: valid until the text box changes.
    return const_cast<char *>(static_cast<Fl_Input *>(c->widget)->value());
  if (c->kind == KIND_CHOICE)
    return const_cast<char *>(choice_text(c));
  if (c->kind == KIND_TEXT_VIEW)
    return const_cast<char *>(text_view_text(c));
  return c->text;
}

void set_control_area(Control *c, Rect r) {
  if (!live_control(c))
    return;
  c->area = r;
  Fl_Widget *w = static_cast<Fl_Widget *>(c->widget);
  switch (c->kind) {
  case KIND_WINDOW:
    w->position(r.x, r.y);
    layout_window(c);
    return;
  case KIND_SCROLL_BAR:
  case KIND_LIST_AREA: {
    // Relative to the list box's top-left corner. Every append places the
    // children again, mostly where they are: then nothing needs drawing.
    Fl_Widget *list = static_cast<Fl_Widget *>(c->parent->widget);
    const int x = list->x() + r.x, y = list->y() + r.y;
    const int width = std::max(r.width, 0), height = std::max(r.height, 0);
    if (w->x() == x && w->y() == y && w->w() == width && w->h() == height)
      return;
    w->resize(x, y, width, height);
    list->redraw();
    return;
  }
  default:
    if (Control *window = window_of(c))
      layout_window(window);
  }
}

void change_scroll_bar(Control *bar, int pos, int max, int page) {
  if (!live_control(bar, KIND_SCROLL_BAR))
    return;
  // FLTK's range is first..total-window: 0..max. A page of 0 or less
  // still shows a slider of one unit. Appends mostly repeat the settings:
  // leave the bar alone then.
  auto *scroll_bar = static_cast<Fl_Scrollbar *>(bar->widget);
  int window = page;
  if (!scroll_bar_update(bar, scroll_bar->value(), pos, max, window))
    return;
  scroll_bar->value(pos, window, 0, max + window);
  show_change();
}

void redraw_control(Control *c) {
  if (live_control(c) && c->widget) {
    static_cast<Fl_Widget *>(c->widget)->redraw();
    show_change();
  }
}

} // namespace apptk::fltk
