// Text views: the lines joined by '\n', kept as a widget's buffer would.
#include "changes.h"
#include "internal.h"

#include <cstring>

namespace apptk::headless {

const char *text_view_text(Control *view) {
  Widgetless *w = widgetless(view);
  // The record keeps a copy, freed with it.
  if (std::strcmp(view->text, w->text.c_str()) != 0)
    set_record_text(view, w->text.c_str());
  return view->text;
}

void set_text_view_text(Control *view, const char *text) {
  Widgetless *w = widgetless(view);
  w->text = text ? text : "";
  w->empty = w->text.empty();
}

Control *new_text_view(Control *window, Rect r) {
  Control *c = new_window_control(window, KIND_TEXT_VIEW, r, "", nullptr);
  return c && add_to_window(window, c) ? c : nullptr;
}

void append_text(Control *view, const char *line) {
  if (!live_control(view, KIND_TEXT_VIEW))
    return;
  Widgetless *w = widgetless(view);
  if (!w->empty)
    w->text += '\n';
  w->text += line ? line : "";
  w->empty = false;
}

} // namespace apptk::headless
