// Operations on any control: its text as natively, its area (the window
// laid out again), a scroll bar's settings, a redraw that has nothing to draw.
#include "containers.h"
#include "internal.h"

namespace apptk::headless {

Widgetless *add_to_window(Control *window, Control *c) {
  Widgetless *w = attach_widgetless(c);
  if (w)
    layout_window(window_of(window));
  return w;
}

char *get_control_text(Control *c) {
  if (!live_control(c))
    return nullptr;
  if (c->kind == KIND_TEXT_BOX)
    // The field's: valid until the text box changes.
    return const_cast<char *>(widgetless(c)->text.c_str());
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
  switch (c->kind) {
  case KIND_SCROLL_BAR:
  case KIND_LIST_AREA:
    // Relative to the list box, which the layout placed.
    widgetless(c)->placed = r;
    return;
  default:
    if (Control *window = window_of(c))
      layout_window(window);
  }
}

void change_scroll_bar(Control *bar, int pos, int max, int page) {
  if (!live_control(bar, KIND_SCROLL_BAR))
    return;
  Widgetless *w = widgetless(bar);
  int window = page;
  if (scroll_bar_update(bar, w->value, pos, max, window))
    w->value = pos;
}

void redraw_control(Control *c) {
  (void)c;
}

} // namespace apptk::headless
