// The display list: commands added with the mapping and attributes of the
// moment, the scale and its frame, and the way back from a pixel.
#include "display_list.h"
#include "image.h"

#include "app.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace apptk {

namespace {

// x0 y0 x1 y1 ...: four points a step where SSE2 is there (as fast as a plain
// copy of the two arrays), one at a time for the rest.
void interleave(float *out, const float *x, const float *y, int n) {
  int i = 0;
#ifdef __SSE2__
  for (; i + 4 <= n; i += 4) {
    const __m128 vx = _mm_loadu_ps(x + i), vy = _mm_loadu_ps(y + i);
    _mm_storeu_ps(out + 2 * i, _mm_unpacklo_ps(vx, vy));
    _mm_storeu_ps(out + 2 * i + 4, _mm_unpackhi_ps(vx, vy));
  }
#endif
  for (; i < n; ++i) {
    out[2 * i] = x[i];
    out[2 * i + 1] = y[i];
  }
}

void release(DrawCommand &c) {
  if (c.count > 2)
    std::free(c.points);
  std::free(c.text);
  std::free(c.cells);
}

// A command with the current attributes; appended only once complete.
DrawCommand command(const DrawingState &s, DrawKind kind) {
  DrawCommand c{};
  c.kind = kind;
  c.red = s.red;
  c.green = s.green;
  c.blue = s.blue;
  c.width = s.line_width;
  c.dash = s.dash;
  c.shape = s.shape;
  c.size = static_cast<std::int16_t>(kind == DRAW_TEXT ? s.text_size : s.marker_size);
  c.clipped = s.in_world;
  c.frame = plot_frame(s);
  c.map = s.map;
  c.scale = s.scale;
  c.points = c.inline_points;
  return c;
}

int append(DrawingState &s, DrawCommand &c) {
  try {
    s.commands.push_back(c);
  } catch (const std::bad_alloc &) {
    release(c);
    return NO_MEMORY;
  }
  return DRAWN;
}

// A command's mapping: its points are stored less its origin.
Mapping less_origin(Mapping m, const DrawCommand &c) {
  m.origin_x = c.origin_x;
  m.origin_y = c.origin_y;
  return m;
}

void remap(DrawingState &s) {
  s.in_world = s.scale.world;
  s.map = view_mapping(s, s.scale);
}

// The axes of run r made again at the area's size, in place of the old
// ones; where no memory is left for them, the old ones stay.
void remake_axes(DrawingState &s, AxesRun &r) {
  DrawingState fresh;
  fresh.width = s.width;
  fresh.height = s.height;
  fresh.right_margin = s.right_margin;
  if (r.count > 0) { // the colour and width it was drawn in
    const DrawCommand &old = s.commands[r.first];
    fresh.red = old.red, fresh.green = old.green, fresh.blue = old.blue;
    fresh.line_width = old.width;
  }
  fresh.scale = view_scale(s, r.scale); // the ticks of the range shown
  remap(fresh);
  fresh.map = view_mapping(s, r.scale);
  int made = DRAWN;
  switch (r.kind) {
  case RUN_AXES:
    made = r.color_bar ? add_color_bar_for(fresh, r.xlabel.c_str(), r.zmin, r.zmax, r.color_map)
                       : add_axes(fresh, r.xlabel.c_str(), r.ylabel.c_str());
    break;
  case RUN_GRID:
    made = add_grid(fresh);
    break;
  case RUN_TITLE:
    made = add_title(fresh, r.xlabel.c_str());
    break;
  case RUN_LEGEND:
    try {
      fresh.legend = r.entries;
    } catch (const std::bad_alloc &) {
      return;
    }
    made = add_legend(fresh, r.position, r.line_height);
    break;
  }
  if (made != DRAWN || fresh.axes.size() != 1)
    return;
  try {
    s.commands.reserve(s.commands.size() + fresh.commands.size());
  } catch (const std::bad_alloc &) {
    return;
  }
  for (std::size_t i = r.first; i < r.first + r.count; ++i)
    release(s.commands[i]);
  const auto at = s.commands.begin() + static_cast<std::ptrdiff_t>(r.first);
  s.commands.erase(at, at + static_cast<std::ptrdiff_t>(r.count));
  s.commands.insert(s.commands.begin() + static_cast<std::ptrdiff_t>(r.first),
                    fresh.commands.begin(), fresh.commands.end());
  const std::ptrdiff_t grown =
      static_cast<std::ptrdiff_t>(fresh.commands.size()) - static_cast<std::ptrdiff_t>(r.count);
  for (AxesRun &later : s.axes)
    if (later.first > r.first)
      later.first = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(later.first) + grown);
  r.count = fresh.commands.size();
  fresh.commands.clear(); // now s's
}

// The frame moved: a world scale maps onto it, and so does every command
// drawn in a world scale; axes are made again for it.

} // namespace

Mapping mapping_of(const Scale &scale, const DrawingState &s) {
  if (!scale.world)
    return Mapping{};
  const Frame f = plot_frame(s);
  Mapping m;
  m.xlog = scale.xlog;
  m.ylog = scale.ylog;
  m.x0 = Mapping::axis(scale.xmin, m.xlog);
  m.sx = (f.right - f.left) / (Mapping::axis(scale.xmax, m.xlog) - m.x0);
  m.ox = f.left;
  m.y0 = Mapping::axis(scale.ymin, m.ylog);
  m.sy = -(f.bottom - f.top) / (Mapping::axis(scale.ymax, m.ylog) - m.y0);
  m.oy = f.bottom;
  return m;
}

DrawingState::~DrawingState() {
  clear(*this);
}

Frame plot_frame(int width, int height, int right_margin) {
  Frame f;
  f.left = APP_PLOT_LEFT;
  f.top = APP_PLOT_TOP;
  f.right = std::max(width - right_margin, f.left + 1);
  f.bottom = std::max(height - APP_PLOT_BOTTOM, f.top + 1);
  return f;
}

int set_scale(DrawingState &s, double xmin, double xmax, double ymin, double ymax) {
  for (double v : {xmin, xmax, ymin, ymax})
    if (!std::isfinite(v))
      return BAD_SCALE;
  if (xmin == xmax || ymin == ymax)
    return BAD_SCALE;
  if ((s.next_xlog && (xmin <= 0 || xmax <= 0)) || (s.next_ylog && (ymin <= 0 || ymax <= 0)))
    return BAD_LOG_SCALE;
  const Scale &was = s.scale;
  const bool other = !was.world || was.xmin != xmin || was.xmax != xmax || was.ymin != ymin ||
                     was.ymax != ymax || was.xlog != s.next_xlog || was.ylog != s.next_ylog;
  const bool was_moved = s.view.moved;
  if (other)
    s.view.moved = false; // the program's new scale is shown whole
  s.scale = Scale{true, xmin, xmax, ymin, ymax, s.next_xlog, s.next_ylog};
  if (other && was_moved)
    map_again(s); // what the view showed goes back to its own scale's place
  else
    remap(s);
  return DRAWN;
}

void set_log_scale(DrawingState &s, bool xlog, bool ylog) {
  s.next_xlog = xlog;
  s.next_ylog = ylog;
}

void set_area_size(DrawingState &s, int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == s.width && height == s.height)
    return;
  s.width = width;
  s.height = height;
  map_again(s);
}

void set_right_margin(DrawingState &s, int margin) {
  if (margin == s.right_margin)
    return;
  s.right_margin = margin;
  map_again(s);
}

void map_again(DrawingState &s) {
  remap(s);
  for (DrawCommand &c : s.commands)
    if (c.scale.world) { // drawn in the program's scale: onto the new frame, clipped to it
      c.map = less_origin(view_mapping(s, c.scale), c);
      c.frame = plot_frame(s);
    }
  for (AxesRun &r : s.axes)
    remake_axes(s, r);
}

void set_color(DrawingState &s, int red, int green, int blue) {
  s.red = static_cast<std::uint8_t>(std::clamp(red, 0, 255));
  s.green = static_cast<std::uint8_t>(std::clamp(green, 0, 255));
  s.blue = static_cast<std::uint8_t>(std::clamp(blue, 0, 255));
}

void set_line_width(DrawingState &s, int width) {
  s.line_width = std::max(width, 1);
}

bool set_line_style(DrawingState &s, int style) {
  if (style < LINE_SOLID || style > LINE_DASH_DOT)
    return false;
  s.dash = static_cast<LineStyle>(style);
  return true;
}

bool set_marker(DrawingState &s, int shape, int size) {
  if (shape < MARKER_SQUARE || shape > MARKER_DIAMOND || size < 1 || size > APP_MAX_MARKER_SIZE)
    return false;
  s.shape = static_cast<MarkerShape>(shape);
  s.marker_size = size;
  return true;
}

bool set_text_size(DrawingState &s, int size) {
  if (size < 1 || size > APP_MAX_TEXT_SIZE)
    return false;
  s.text_size = size;
  return true;
}

DashPattern dash_pattern(LineStyle style) {
  switch (style) {
  case LINE_DASHED:
    return {2, {6, 4, 0, 0}};
  case LINE_DOTTED:
    return {2, {1, 2, 0, 0}};
  case LINE_DASH_DOT:
    return {4, {6, 3, 1, 3}};
  case LINE_SOLID:
    break;
  }
  return {0, {0, 0, 0, 0}};
}

namespace {

// One command of n points about an origin, taking no legend entry.
int add_one(DrawingState &s, DrawKind kind, double origin_x, double origin_y, int n, const float *x,
            const float *y) {
  if (n <= 0 || (kind == DRAW_LINES && n < 2))
    return DRAWN;
  DrawCommand c = command(s, kind);
  c.origin_x = origin_x;
  c.origin_y = origin_y;
  c.map = less_origin(c.map, c);
  c.count = static_cast<std::uint32_t>(n);
  if (c.count > 2) {
    if (c.count > SIZE_MAX / (2 * sizeof(float))) // a 32-bit address space
      return NO_MEMORY;
    c.points = static_cast<float *>(std::malloc(2 * sizeof(float) * c.count));
    if (!c.points)
      return NO_MEMORY;
  }
  interleave(c.points, x, y, n);
  return append(s, c);
}

} // namespace

int add_points(DrawingState &s, DrawKind kind, int n, const float *x, const float *y) {
  return add_points_at(s, kind, 0, 0, n, x, y);
}

int add_points_at(DrawingState &s, DrawKind kind, double origin_x, double origin_y, int n,
                  const float *x, const float *y) {
  if (n <= 0 || (kind == DRAW_LINES && n < 2))
    return DRAWN;
  if (s.legend_text.empty() || (kind != DRAW_LINES && kind != DRAW_MARKERS))
    return add_one(s, kind, origin_x, origin_y, n, x, y);
  try {
    s.legend.reserve(s.legend.size() + 1); // the entry cannot fail once the command is in
  } catch (const std::bad_alloc &) {
    return NO_MEMORY;
  }
  const int result = add_one(s, kind, origin_x, origin_y, n, x, y);
  if (result == DRAWN) {
    s.legend.push_back(LegendEntry{std::move(s.legend_text), kind, s.red, s.green, s.blue, s.dash,
                                   s.shape, s.marker_size, s.line_width, 0});
    s.legend_text.clear();
  }
  return result;
}

bool set_legend_text(DrawingState &s, const char *text) {
  try {
    s.legend_text = text ? text : "";
  } catch (const std::bad_alloc &) {
    return false;
  }
  return true;
}

int add_points_only(DrawingState &s, DrawKind kind, int n, const float *x, const float *y) {
  return add_one(s, kind, 0, 0, n, x, y);
}

int add_line(DrawingState &s, float x1, float y1, float x2, float y2) {
  const float x[2] = {x1, x2}, y[2] = {y1, y2};
  return add_points_only(s, DRAW_LINES, 2, x, y);
}

int add_box(DrawingState &s, float x1, float y1, float x2, float y2, bool fill) {
  const float x[2] = {x1, x2}, y[2] = {y1, y2};
  return add_points_only(s, fill ? DRAW_FILLED : DRAW_BOX, 2, x, y);
}

int add_text(DrawingState &s, float x, float y, const char *text, TextAlign align, bool vertical) {
  DrawCommand c = command(s, DRAW_TEXT);
  c.count = 1;
  c.inline_points[0] = x;
  c.inline_points[1] = y;
  c.align = align;
  c.vertical = vertical;
  c.text = strdup(text ? text : "");
  if (!c.text)
    return NO_MEMORY;
  return append(s, c);
}

void truncate(DrawingState &s, std::size_t n) {
  for (std::size_t i = n; i < s.commands.size(); ++i)
    release(s.commands[i]);
  if (n < s.commands.size())
    s.commands.resize(n);
  while (!s.axes.empty() && s.axes.back().first + s.axes.back().count > n)
    s.axes.pop_back();
}

void clear(DrawingState &s) {
  truncate(s, 0);
  s.commands.shrink_to_fit();
  s.axes.clear();
  s.legend.clear();
  s.legend_text.clear();
  s.right_margin = APP_PLOT_RIGHT; // the colour bar's room goes with it
  remap(s);
}

void unmap(const DrawingState &s, int px, int py, float *x, float *y) {
  const Mapping &m = s.map;
  const double u = m.x0 + (px - m.ox) / m.sx, v = m.y0 + (py - m.oy) / m.sy;
  *x = static_cast<float>(m.xlog ? std::pow(10.0, u) : u);
  *y = static_cast<float>(m.ylog ? std::pow(10.0, v) : v);
}

} // namespace apptk
