// Zoom and pan: the view is a range of the program's world coordinates;
// every change maps the kept commands anew (as a new size does).
#include "view.h"

#include "display_list.h"
#include "image.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace apptk {
namespace {

// The view's range as a mapping onto the frame, in double, on the scale's
// axes (log or linear).
Mapping range_mapping(const DrawingState &s) {
  const View &v = s.view;
  return mapping_of(Scale{true, v.xmin, v.xmax, v.ymin, v.ymax, s.scale.xlog, s.scale.ylog}, s);
}

// A value on an axis's own line (its log10 on a log axis), and back: zoom and
// pan move the view evenly along that line.
double ax(double v, bool log) {
  return Mapping::axis(v, log);
}
double unax(double u, bool log) {
  return log ? std::pow(10.0, u) : u;
}

bool same_scale(const Scale &a, const Scale &b) {
  return a.xmin == b.xmin && a.xmax == b.xmax && a.ymin == b.ymin && a.ymax == b.ymax;
}

// The view starts from the program's scale.
void start_from_scale(DrawingState &s) {
  if (s.view.moved)
    return;
  s.view.xmin = s.scale.xmin;
  s.view.xmax = s.scale.xmax;
  s.view.ymin = s.scale.ymin;
  s.view.ymax = s.scale.ymax;
}

// Takes a new range when it is finite and its spans within the limits.
bool take(DrawingState &s, double xmin, double xmax, double ymin, double ymax) {
  const bool xl = s.scale.xlog, yl = s.scale.ylog;
  const double xs = ax(s.scale.xmax, xl) - ax(s.scale.xmin, xl);
  const double ys = ax(s.scale.ymax, yl) - ax(s.scale.ymin, yl);
  for (double v : {xmin, xmax, ymin, ymax})
    if (!std::isfinite(v))
      return false;
  const double kx = (ax(xmax, xl) - ax(xmin, xl)) / xs, ky = (ax(ymax, yl) - ax(ymin, yl)) / ys;
  if (!(kx >= VIEW_MIN_SPAN * 0.999 && kx <= VIEW_MAX_SPAN * 1.001 && ky >= VIEW_MIN_SPAN * 0.999 &&
        ky <= VIEW_MAX_SPAN * 1.001))
    return false;
  View &v = s.view;
  if (xmin == v.xmin && xmax == v.xmax && ymin == v.ymin && ymax == v.ymax)
    return false;
  v.xmin = xmin, v.xmax = xmax, v.ymin = ymin, v.ymax = ymax;
  v.moved = true;
  map_again(s);
  return true;
}

} // namespace

void enable_view(DrawingState &s, bool on) {
  s.view.enabled = on;
  if (!on)
    reset_view(s);
}

bool zoom_view(DrawingState &s, double px, double py, double factor) {
  if (!s.scale.world || !(factor > 0) || !std::isfinite(factor))
    return false;
  start_from_scale(s);
  const View &v = s.view;
  const bool xl = s.scale.xlog, yl = s.scale.ylog;
  const double xs = ax(s.scale.xmax, xl) - ax(s.scale.xmin, xl);
  const double ys = ax(s.scale.ymax, yl) - ax(s.scale.ymin, yl);
  const double vx0 = ax(v.xmin, xl), vx1 = ax(v.xmax, xl);
  const double vy0 = ax(v.ymin, yl), vy1 = ax(v.ymax, yl);
  // The new spans, held within the limits (a step past a limit stops at it).
  const auto clamp_span = [](double span, double program) {
    const double lo = std::fabs(program) * VIEW_MIN_SPAN, hi = std::fabs(program) * VIEW_MAX_SPAN;
    return std::copysign(std::clamp(std::fabs(span), lo, hi), program);
  };
  const double nxs = clamp_span((vx1 - vx0) / factor, xs);
  const double nys = clamp_span((vy1 - vy0) / factor, ys);
  // The world point under the pointer, and its place in the frame.
  const Mapping m = range_mapping(s);
  const double wx = m.x0 + (px - m.ox) / m.sx, wy = m.y0 + (py - m.oy) / m.sy;
  const double fx = (wx - vx0) / (vx1 - vx0), fy = (wy - vy0) / (vy1 - vy0);
  const double xmin = wx - fx * nxs, ymin = wy - fy * nys;
  return take(s, unax(xmin, xl), unax(xmin + nxs, xl), unax(ymin, yl), unax(ymin + nys, yl));
}

bool pan_view(DrawingState &s, double dx, double dy) {
  if (!s.scale.world)
    return false;
  start_from_scale(s);
  const Mapping m = range_mapping(s);
  const View &v = s.view;
  const bool xl = s.scale.xlog, yl = s.scale.ylog;
  const double wx = dx / m.sx, wy = dy / m.sy; // lengths of the move on the axes
  return take(s, unax(ax(v.xmin, xl) - wx, xl), unax(ax(v.xmax, xl) - wx, xl),
              unax(ax(v.ymin, yl) - wy, yl), unax(ax(v.ymax, yl) - wy, yl));
}

bool reset_view(DrawingState &s) {
  if (!s.view.moved)
    return false;
  s.view.moved = false;
  map_again(s);
  return true;
}

bool view_range(const DrawingState &s, double *xmin, double *xmax, double *ymin, double *ymax) {
  if (!s.scale.world)
    return false;
  const View &v = s.view;
  const bool moved = v.moved;
  *xmin = moved ? v.xmin : s.scale.xmin;
  *xmax = moved ? v.xmax : s.scale.xmax;
  *ymin = moved ? v.ymin : s.scale.ymin;
  *ymax = moved ? v.ymax : s.scale.ymax;
  return true;
}

Mapping view_mapping(const DrawingState &s, const Scale &drawn) {
  const Mapping own = mapping_of(drawn, s);
  if (!drawn.world || !s.view.moved || !s.scale.world)
    return own;
  const Mapping shown = range_mapping(s);
  if (same_scale(drawn, s.scale))
    return shown;
  // Another scale follows the same move of the frame's pixels: p -> a p + b
  // takes the program's mapping to the view's.
  const Mapping base = mapping_of(s.scale, s);
  Mapping m = own;
  const double ax = shown.sx / base.sx, ay = shown.sy / base.sy;
  const double bx = shown.ox + (base.x0 - base.ox / base.sx - shown.x0) * shown.sx;
  const double by = shown.oy + (base.y0 - base.oy / base.sy - shown.y0) * shown.sy;
  m.sx = ax * own.sx, m.ox = ax * own.ox + bx;
  m.sy = ay * own.sy, m.oy = ay * own.oy + by;
  return m;
}

Scale view_scale(const DrawingState &s, const Scale &drawn) {
  if (!drawn.world || !s.view.moved)
    return drawn;
  const Mapping m = view_mapping(s, drawn);
  const Frame f = plot_frame(s);
  Scale out = drawn;
  out.xmin = unax(m.x0 + (f.left - m.ox) / m.sx, m.xlog);
  out.xmax = unax(m.x0 + (f.right - m.ox) / m.sx, m.xlog);
  out.ymin = unax(m.y0 + (f.bottom - m.oy) / m.sy, m.ylog);
  out.ymax = unax(m.y0 + (f.top - m.oy) / m.sy, m.ylog);
  return out;
}

std::string readout_text(const DrawingState &s, int px, int py) {
  if (!s.scale.world)
    return "";
  const Mapping &m = s.map;
  const double x = unax(m.x0 + (px - m.ox) / m.sx, m.xlog);
  const double y = unax(m.y0 + (py - m.oy) / m.sy, m.ylog);
  // Enough digits that the next pixel reads differently.
  const auto digits = [](double v, double pixel) {
    const double d =
        std::ceil(std::log10(std::max(std::fabs(v), std::fabs(pixel)) / std::fabs(pixel))) + 1;
    return static_cast<int>(std::clamp(std::isfinite(d) ? d : 3.0, 3.0, 15.0));
  };
  char text[96];
  std::snprintf(text, sizeof text, "x = %.*g  y = %.*g", digits(x, 1 / m.sx), x,
                digits(y, 1 / m.sy), y);
  // Over an image, the value of its cell under the pointer.
  float z;
  if (image_value_at(s, x, y, &z)) {
    const std::size_t used = std::strlen(text);
    std::snprintf(text + used, sizeof text - used, "  z = %.4g", static_cast<double>(z));
  }
  return text;
}

} // namespace apptk
