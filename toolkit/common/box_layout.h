// Rows and columns: the arithmetic that places a container's children, the
// same for every backend and free of any window system.
#ifndef APPTK_BOX_LAYOUT_H
#define APPTK_BOX_LAYOUT_H

#include "app.h"

#include <vector>

namespace apptk {

struct Size {
  int width, height;
};

// One child as its container sees it: the least room it needs, whether it
// takes a share of the room the container gains, and whether it fills the
// container across (containers and stretching children do).
struct BoxChild {
  Size minimum;
  bool stretch;
  bool fill_across;
};

// Spacing between neighbours and the margin round a window's content, in
// pixels at scale 1; scaled_metrics gives them at a scale.
struct BoxMetrics {
  int spacing, margin;
};
constexpr BoxMetrics BASE_METRICS{6, 10};
BoxMetrics scaled_metrics(double scale);

// The least size of a row (horizontal) or column holding children: their
// minima side by side (or stacked) with `spacing` between them, the largest
// across. Sums are held to MAX_CLIENT_SIDE.
Size box_minimum(bool horizontal, const std::vector<BoxChild> &children, int spacing);

// Each child's rectangle inside `area` (a size below the minimum counts as
// the minimum, so nothing overlaps): in order, `spacing` apart; the room
// beyond the minimum goes in equal shares to the stretching children (the
// remainder a pixel each to the first ones), or stays at the end when none
// stretches. Across, a child that fills takes the whole extent; another
// keeps its minimum, centred in a row and at the left of a column.
std::vector<Rect> box_place(bool horizontal, Rect area, const std::vector<BoxChild> &children,
                            int spacing);

} // namespace apptk

#endif
