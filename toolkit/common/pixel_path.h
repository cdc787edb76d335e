// A polyline command as the pieces a raster backend draws: points mapped to
// whole pixels, a NaN or infinite point ending a piece, consecutive points
// on the same pixel merged (the picture stays the same), and segments that
// leave a wide box around the area cut at its edge, so that pixel
// coordinates stay small whatever the data.
#ifndef APPTK_PIXEL_PATH_H
#define APPTK_PIXEL_PATH_H

#include "display_list.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>
#include <vector>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

// The loop below runs for every point of every redraw: its step is kept inline.
#if defined(__GNUC__)
#define APPTK_ALWAYS_INLINE __attribute__((always_inline))
#else
#define APPTK_ALWAYS_INLINE
#endif

namespace apptk {

struct PixelPoint {
  int x, y;
};

// Pixel coordinates beyond this distance from the area are cut away.
constexpr double PIXEL_REACH = 8192;
// The most points handed over in one piece: a longer one comes in parts
// that share their end points (round joins and caps draw them the same).
constexpr std::size_t PIECE_CHUNK = 16384;

namespace detail {

// To the nearest pixel, ties to even (as rint): one instruction where SSE2
// is there, since it runs for every point of every redraw.
inline int nearest(double v) {
#ifdef __SSE2__
  return _mm_cvtsd_si32(_mm_set_sd(v));
#else
  return static_cast<int>(std::rint(v));
#endif
}

// Liang-Barsky: the part t0..t1 of (x0,y0)+t*(dx,dy), t in 0..1, inside the box.
inline bool clip_segment(double x0, double y0, double dx, double dy, double lo_x, double lo_y,
                         double hi_x, double hi_y, double &t0, double &t1) {
  t0 = 0;
  t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0 - lo_x, hi_x - x0, y0 - lo_y, hi_y - y0};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0)
        return false;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0) {
      if (r > t1)
        return false;
      if (r > t0)
        t0 = r;
    } else {
      if (r < t0)
        return false;
      if (r < t1)
        t1 = r;
    }
  }
  return true;
}

} // namespace detail

namespace detail {
// The points of a polyline command in pixels of a width x height area,
// reached by add(x, y) run by run: a run ends (end()) where the line leaves
// the area's reach or meets a non-finite point; a segment that crosses the
// reach's edge is cut there.
template <typename Add, typename End>
void walk_clipped(const DrawCommand &c, int width, int height, Add &add, End &end) {
  const double lo_x = -PIXEL_REACH, lo_y = -PIXEL_REACH;
  const double hi_x = width + PIXEL_REACH, hi_y = height + PIXEL_REACH;
  const Mapping &m = c.map;
  const float *xy = c.xy();
  bool have_prev = false, prev_in = false;
  double prev_x = 0, prev_y = 0;
  for (std::uint32_t i = 0; i < c.count; ++i) {
    const double px = m.px(xy[2 * i]), py = m.py(xy[2 * i + 1]);
    // Inside the reach means finite too (NaN compares false): one test for most points.
    const bool in = px >= lo_x && px <= hi_x && py >= lo_y && py <= hi_y;
    if (in && (prev_in || !have_prev)) {
      add(px, py);
    } else if (!std::isfinite(px) || !std::isfinite(py)) {
      end();
      have_prev = false;
      prev_in = false;
      continue;
    } else if (have_prev) {
      double t0, t1;
      const double dx = px - prev_x, dy = py - prev_y;
      if (clip_segment(prev_x, prev_y, dx, dy, lo_x, lo_y, hi_x, hi_y, t0, t1)) {
        if (!prev_in) {
          end();
          add(prev_x + t0 * dx, prev_y + t0 * dy);
        }
        add(prev_x + t1 * dx, prev_y + t1 * dy);
      }
      if (!in)
        end();
    }
    have_prev = true;
    prev_in = in;
    prev_x = px;
    prev_y = py;
  }
}
} // namespace detail

// Calls piece(points, n, dot) for each piece, with ox, oy added to every
// point (the area's place in the backend's surface). dot is true when the
// piece came from two or more points that all fell on one pixel: a raster
// backend draws that pixel. buffer is reused between calls.
template <typename Piece>
void pixel_pieces(const DrawCommand &c, int width, int height, int ox, int oy,
                  std::vector<PixelPoint> &buffer, Piece piece) {
  // A piece is handed over at the latest when the buffer is full, and goes
  // on from its last point, so the buffer stays small whatever the count.
  buffer.resize(PIECE_CHUNK);
  PixelPoint *const out = buffer.data();
  std::size_t kept = 0;             // points in out
  std::size_t taken = 0;            // points that went into the current piece
  int last_x = INT_MIN, last_y = 0; // out's last point; INT_MIN while out is empty
  auto flush = [&] {
    if (taken >= 2)
      piece(out, kept, kept == 1);
    kept = 0;
    taken = 0;
    last_x = INT_MIN;
  };
  auto add = [&](double px, double py) APPTK_ALWAYS_INLINE {
    const int x = detail::nearest(px) + ox, y = detail::nearest(py) + oy;
    ++taken;
    if (x == last_x && y == last_y)
      return;
    if (kept == PIECE_CHUNK) {
      piece(out, kept, false);
      out[0] = out[kept - 1];
      kept = 1;
    }
    out[kept++] = PixelPoint{x, y};
    last_x = x;
    last_y = y;
  };
  detail::walk_clipped(c, width, height, add, flush);
  flush();
}

// The same pieces for an antialiasing backend: unrounded pixel coordinates,
// every point kept. begin(x, y) starts a piece, to(x, y) goes on to a point;
// a piece of one point is not begun.
template <typename Begin, typename To>
void subpixel_pieces(const DrawCommand &c, int width, int height, Begin begin, To to) {
  bool started = false; // a piece is under way
  bool pending = false; // its first point, not begun until a second comes
  double first_x = 0, first_y = 0;
  auto add = [&](double x, double y) APPTK_ALWAYS_INLINE {
    if (started) {
      to(x, y);
    } else if (pending) {
      begin(first_x, first_y);
      to(x, y);
      started = true;
    } else {
      first_x = x;
      first_y = y;
      pending = true;
    }
  };
  auto end = [&] { started = pending = false; };
  detail::walk_clipped(c, width, height, add, end);
}

// Calls marker(x, y) with the unrounded pixel centre of each marker of a
// markers command that can show in the area.
template <typename Marker>
void marker_centres(const DrawCommand &c, int width, int height, Marker marker) {
  const float *xy = c.xy();
  const double reach = c.size;
  for (std::uint32_t i = 0; i < c.count; ++i) {
    const double x = c.map.px(xy[2 * i]), y = c.map.py(xy[2 * i + 1]);
    if (!std::isfinite(x) || !std::isfinite(y) || x < -reach || y < -reach || x > width + reach ||
        y > height + reach)
      continue;
    marker(x, y);
  }
}

// The corners of a triangle (apex up) or diamond marker of the given size
// around (0, 0), in pixels; 3 or 4 of them.
inline int marker_polygon(MarkerShape shape, int size, double xy[8]) {
  const double r = size / 2.0;
  if (shape == MARKER_TRIANGLE) {
    const double half_base = r * 0.8660254037844386; // an equilateral triangle in the circle
    const double v[6] = {0, -r, half_base, r / 2, -half_base, r / 2};
    std::copy(v, v + 6, xy);
    return 3;
  }
  const double v[8] = {0, -r, r, 0, 0, r, -r, 0};
  std::copy(v, v + 8, xy);
  return 4;
}

// The stroke width of a plus or cross marker.
inline double marker_stroke(int size) {
  return std::max(1.0, size / 6.0);
}

// A pixel coordinate kept inside the reach (0..size, PIXEL_REACH beyond).
inline int clamp_pixel(double v, int size) {
  return static_cast<int>(std::clamp(std::rint(v), -PIXEL_REACH, size + PIXEL_REACH));
}

// A box command's corners as pixels, ordered (x1 <= x2, y1 <= y2), both
// included; false when a corner is not finite (nothing to draw).
struct PixelBox {
  int x1, y1, x2, y2;
};
inline bool box_pixels(const DrawCommand &c, int width, int height, PixelBox &b) {
  const float *xy = c.xy();
  const double px1 = c.map.px(xy[0]), px2 = c.map.px(xy[2]);
  const double py1 = c.map.py(xy[1]), py2 = c.map.py(xy[3]);
  if (!std::isfinite(px1 + px2 + py1 + py2))
    return false;
  b.x1 = clamp_pixel(px1, width);
  b.x2 = clamp_pixel(px2, width);
  b.y1 = clamp_pixel(py1, height);
  b.y2 = clamp_pixel(py2, height);
  if (b.x2 < b.x1)
    std::swap(b.x1, b.x2);
  if (b.y2 < b.y1)
    std::swap(b.y1, b.y2);
  return true;
}

// Calls marker(left, top, side) for each square marker of a markers command
// that can show in the area: the top-left pixel of its square.
constexpr int MARKER_SIDE = 2 * MARKER_HALF + 1;
template <typename Marker>
void marker_squares(const DrawCommand &c, int width, int height, Marker marker) {
  const float *xy = c.xy();
  const int side = c.size;
  for (std::uint32_t i = 0; i < c.count; ++i) {
    const double x = c.map.px(xy[2 * i]), y = c.map.py(xy[2 * i + 1]);
    if (!std::isfinite(x) || !std::isfinite(y) || x < -side || y < -side || x > width + side ||
        y > height + side)
      continue;
    marker(static_cast<int>(std::rint(x)) - side / 2, static_cast<int>(std::rint(y)) - side / 2,
           side);
  }
}

} // namespace apptk

#endif
