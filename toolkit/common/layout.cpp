/*
 * Sizes a window's client area by growing the window's own size past the controls that stick out
 * of it.
 */
#include "layout.h"

#include "records.h"

#include <algorithm>
#include <cstdint>

namespace apptk {

// Sums in 64 bits, so that no rectangle overflows them.
Rect client_area(const Control *window, int top) {
  std::int64_t width = std::max(window->area.width, 1), height = std::max(window->area.height, 1);
  for (const Control *c = window->first_child; c; c = c->next) {
    if (c->kind == KIND_MENU_BAR)
      continue;
    // A control at x 90 and 30 wide in a window 100 wide ends at 120, which makes the width 125.
    const Rect &r = c->area;
    const std::int64_t right = std::int64_t{r.x} + r.width, bottom = std::int64_t{r.y} + r.height;
    if (right > width)
      width = right + GROW_MARGIN;
    if (bottom > height)
      height = bottom + GROW_MARGIN;
  }
  // The cap is applied before the cast, so the 64-bit sums fit an int.
  return app_new_rect(0, top, static_cast<int>(std::min<std::int64_t>(width, MAX_CLIENT_SIDE)),
                      static_cast<int>(std::min<std::int64_t>(height, MAX_CLIENT_SIDE)));
}

} // namespace apptk
