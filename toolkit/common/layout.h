// The window layout rule, the same for every backend.
#ifndef APPTK_LAYOUT_H
#define APPTK_LAYOUT_H

#include "app.h"

namespace apptk {

constexpr int GROW_MARGIN = 5; // room kept beyond a control that grew the client area
// The most a client area grows to a side: window systems refuse windows far
// larger (X's coordinates are 16-bit), and no display shows more.
constexpr int MAX_CLIENT_SIDE = 16384;

// The client area of a window: its own size (at least 1 by 1), grown to
// every control's extent plus GROW_MARGIN. Controls sit at their rectangles
// offset by `top`, the height of a menu bar drawn inside the window
// (MENU_BAR_HEIGHT, or 0 where the platform draws the menu bar outside).
// Returns {0, top, width, height}, each side held to MAX_CLIENT_SIDE.
Rect client_area(const Control *window, int top);

} // namespace apptk

#endif
