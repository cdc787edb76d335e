// Error bars: at each point a vertical bar from y - dy to y + dy with a cap
// at each end, as one polyline broken by NaNs, in world coordinates (so
// clipped to the frame), in the colour and width in force, always solid.
#include "display_list.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace apptk {

namespace {

constexpr double CAP_HALF = 4;  // pixels each side of the bar
constexpr int POINTS_A_BAR = 9; // cap, gap, bar, gap, cap, gap

} // namespace

int add_error_bars(DrawingState &s, int n, const float *x, const float *y, const float *dy) {
  if (n <= 0)
    return DRAWN;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Mapping &m = s.map;
  // The caps' half width in world units at the scale in force: a factor on
  // a log axis.
  const double h = CAP_HALF / std::fabs(m.sx);
  std::vector<float> px, py;
  try {
    px.reserve(static_cast<std::size_t>(n) * POINTS_A_BAR);
    py.reserve(static_cast<std::size_t>(n) * POINTS_A_BAR);
  } catch (const std::bad_alloc &) {
    return NO_MEMORY;
  }
  auto point = [&](double u, double v) {
    px.push_back(static_cast<float>(u));
    py.push_back(static_cast<float>(v));
  };
  for (int i = 0; i < n; ++i) {
    const double xi = x[i], yi = y[i], d = std::fabs(static_cast<double>(dy[i]));
    if (!std::isfinite(xi) || !std::isfinite(yi) || !std::isfinite(d))
      continue;
    const double left = m.xlog ? xi * std::pow(10.0, -h) : xi - h;
    const double right = m.xlog ? xi * std::pow(10.0, h) : xi + h;
    const double lo = yi - d, hi = yi + d;
    if (!px.empty())
      point(nan, nan);
    point(left, hi);
    point(right, hi);
    point(nan, nan);
    // On a log axis an end <= 0 has no place: the bar runs from the point.
    point(xi, m.ylog && lo <= 0 ? yi : lo);
    point(xi, hi);
    if (!(m.ylog && lo <= 0)) {
      point(nan, nan);
      point(left, lo);
      point(right, lo);
    }
  }
  if (px.size() < 2)
    return DRAWN;
  const LineStyle dash = s.dash;
  s.dash = LINE_SOLID;
  const int result =
      add_points_only(s, DRAW_LINES, static_cast<int>(px.size()), px.data(), py.data());
  s.dash = dash;
  return result;
}

} // namespace apptk
