#include "layout.h"

#include "records.h"

#include <algorithm>

namespace apptk {

Rect client_area(const Control *window, int top) {
  int width = std::max(window->area.width, 1), height = std::max(window->area.height, 1);
  for (const Control *c = window->first_child; c; c = c->next) {
    if (c->kind == KIND_MENU_BAR)
      continue;
    const Rect &r = c->area;
    if (r.x + r.width > width)
      width = r.x + r.width + GROW_MARGIN;
    if (r.y + r.height > height)
      height = r.y + r.height + GROW_MARGIN;
  }
  return app_new_rect(0, top, width, height);
}

} // namespace apptk
