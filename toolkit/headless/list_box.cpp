// List boxes: their lines, positions and selection are the ListBoxState
// record's (list_area.h); the bars and the area get a Widgetless each, as
// they would a widget.
#include "internal.h"
#include "list_area.h"

namespace apptk::headless {
namespace {

bool attach_states(Control *list) {
  ListBoxState *s = static_cast<ListBoxState *>(list->data);
  for (Control *part : {s->v_bar, s->h_bar, s->list_area})
    if (!attach_widgetless(part))
      return false;
  if (!attach_widgetless(list))
    return false;
  layout_window(list->parent);
  return true;
}

} // namespace

Control *new_list_box(Control *window, Rect r, char **items, MenuAction action) {
  return new_list_box_records(window, r, items, action, attach_states);
}

} // namespace apptk::headless
