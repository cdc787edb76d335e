// A scale to fit the data: the range of the points that can be drawn (both
// coordinates finite, and positive on a log axis), rounded out to ticks.
#include "display_list.h"
#include "ticks.h"

#include <algorithm>
#include <cmath>

namespace apptk {

int scale_to_data(DrawingState &s, int n, const float *x, const float *y) {
  double xlo = INFINITY, xhi = -INFINITY, ylo = INFINITY, yhi = -INFINITY;
  for (int i = 0; i < n; ++i) {
    const double u = x[i], v = y[i];
    if (!std::isfinite(u) || !std::isfinite(v) || (s.next_xlog && u <= 0) ||
        (s.next_ylog && v <= 0))
      continue;
    xlo = std::min(xlo, u), xhi = std::max(xhi, u);
    ylo = std::min(ylo, v), yhi = std::max(yhi, v);
  }
  if (!(xlo <= xhi))
    return NO_POINTS;
  const Frame f = plot_frame(s);
  round_out(xlo, xhi, x_tick_intervals(f), s.next_xlog);
  round_out(ylo, yhi, y_tick_intervals(f), s.next_ylog);
  return set_scale(s, static_cast<float>(xlo), static_cast<float>(xhi), static_cast<float>(ylo),
                   static_cast<float>(yhi));
}

} // namespace apptk
