/*
 * Turns the children's least sizes into a total and then into rectangles, in whole pixels and
 * without touching a control record. box_place measures the box with box_minimum first, so the
 * room it shares out is counted against the same sum that callers get as the minimum. Both work
 * with one extent along the box and one across it, and horizontal decides which of width and
 * height is which.
 */
#include "box_layout.h"

#include "layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace apptk {

namespace {
// Sums are built in 64 bits and narrowed only here, so large children cannot overflow an int on
// the way.
int held(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, 0, MAX_CLIENT_SIDE));
}
} // namespace

BoxMetrics scaled_metrics(double scale) {
  return {static_cast<int>(std::lround(BASE_METRICS.spacing * scale)),
          static_cast<int>(std::lround(BASE_METRICS.margin * scale))};
}

Size box_minimum(bool horizontal, const std::vector<BoxChild> &children, int spacing) {
  std::int64_t along = 0, across = 0;
  for (const BoxChild &c : children) {
    along += horizontal ? c.minimum.width : c.minimum.height;
    across = std::max<std::int64_t>(across, horizontal ? c.minimum.height : c.minimum.width);
  }
  // Three children have two gaps. With no children size() - 1 would wrap round, so the step is
  // left out.
  if (!children.empty())
    along += std::int64_t{spacing} * static_cast<std::int64_t>(children.size() - 1);
  return horizontal ? Size{held(along), held(across)} : Size{held(across), held(along)};
}

std::vector<Rect> box_place(bool horizontal, Rect area, const std::vector<BoxChild> &children,
                            int spacing) {
  const Size least = box_minimum(horizontal, children, spacing);
  const int along =
      std::max(horizontal ? area.width : area.height, horizontal ? least.width : least.height);
  const int across =
      std::max(horizontal ? area.height : area.width, horizontal ? least.height : least.width);
  // Not negative, because along was raised to at least this minimum above.
  const int extra = along - (horizontal ? least.width : least.height);
  const auto stretching =
      std::count_if(children.begin(), children.end(), [](const BoxChild &c) { return c.stretch; });
  const int share = stretching ? extra / static_cast<int>(stretching) : 0;
  // With 100 pixels extra and three stretching children, share is 33 and left_over 1, so they gain
  // 34, 33 and 33.
  int left_over = stretching ? extra % static_cast<int>(stretching) : 0;

  std::vector<Rect> placed;
  placed.reserve(children.size());
  int at = horizontal ? area.x : area.y;
  for (const BoxChild &c : children) {
    int length = horizontal ? c.minimum.width : c.minimum.height;
    if (c.stretch) {
      length += share + (left_over > 0 ? 1 : 0);
      left_over = std::max(left_over - 1, 0);
    }
    const int own_across = horizontal ? c.minimum.height : c.minimum.width;
    const int thick = c.fill_across ? across : own_across;
    // An odd difference rounds down: a child 20 high in a row 31 high starts 5 below the top.
    const int offset = c.fill_across || !horizontal ? 0 : (across - own_across) / 2;
    if (horizontal)
      placed.push_back(app_new_rect(at, area.y + offset, length, thick));
    else
      placed.push_back(app_new_rect(area.x + offset, at, thick, length));
    at += length + spacing;
  }
  return placed;
}

} // namespace apptk
