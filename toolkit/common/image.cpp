// Images: kept as their cells and world rectangle, coloured and placed
// again at every paint, so a new size (or a new view) shows them anew.
#include "image.h"

#include "ticks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace apptk {

namespace {

// The colour bar: its distance from the frame, width, ticks and text.
constexpr int BAR_GAP = 12;
constexpr int BAR_WIDTH = 16;
// One cell for each colour of the map, so the bar shows the whole table.
constexpr int BAR_CELLS = MAP_COLOURS;
constexpr int TICK_LENGTH = 4;
constexpr int VALUE_GAP = 3;
constexpr int VALUE_RAISE = 4; // baseline below the tick: about half a digit
constexpr int PIXELS_A_TICK = 40;
constexpr int LABEL_FROM_RIGHT = 8; // column of the turned label's baseline

// Cell index of each pixel from first to first + n - 1 along one axis, -1
// where the pixel's centre is outside; a and b are the rectangle's corners
// in pixels, cells run from a to b.
void cells_along(double a, double b, int cells, int first, int n, std::vector<int> &out) {
  // Both ends move out by half a pixel, away from each other whichever way the axis runs. With a =
  // 10, b = 19 and 5 cells, from is 9.5 and span 10: pixel 10 has t = 0.05 and takes cell 0, pixel
  // 19 has t = 0.95 and takes cell 4. With a = 19 and b = 10, from is 19.5 and span -10, so pixel
  // 19 takes cell 0 and the image is flipped. The min keeps a product rounded up to cells within
  // the last cell.
  const double half = b >= a ? 0.5 : -0.5;
  const double from = a - half, span = (b + half) - from;
  out.resize(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) {
    const double t = (first + k - from) / span;
    out[static_cast<std::size_t>(k)] =
        t >= 0 && t < 1 ? std::min(static_cast<int>(t * cells), cells - 1) : -1;
  }
}

// The pixels from lo to hi (inclusive) that an image from a to b can reach.
bool reach(double a, double b, int &lo, int &hi) {
  // lo and hi come in as the limits of the area or frame and are only ever narrowed. The range may
  // be a pixel too wide at either end; cells_along marks such pixels with -1.
  if (!std::isfinite(a) || !std::isfinite(b) || a == b)
    return false;
  lo = std::max(lo, static_cast<int>(std::floor(std::min(a, b) - 0.5)));
  hi = std::min(hi, static_cast<int>(std::ceil(std::max(a, b) + 0.5)));
  return lo <= hi;
}

// Ends a run of pixel commands (colour bar) begun with pixels(): the
// program's scale and attributes back.
struct PixelScope {
  // Saves the state before changing it, and the destructor puts it back on every way out. With
  // in_world off, add_image records its command as unclipped, which the bar needs because it lies
  // outside the frame. The colour map is not covered here: add_bar_commands restores that itself.
  explicit PixelScope(DrawingState &s)
      : s(s), map(s.map), scale(s.scale), in_world(s.in_world), dash(s.dash), width(s.line_width),
        text_size(s.text_size) {
    s.map = Mapping{};
    s.scale.world = false; // made again, not remapped, at a new size
    s.in_world = false;
    s.dash = LINE_SOLID;
    s.line_width = 1;
    s.text_size = 0;
  }
  ~PixelScope() {
    s.map = map;
    s.scale = scale;
    s.in_world = in_world;
    s.dash = dash;
    s.line_width = width;
    s.text_size = text_size;
  }
  DrawingState &s;
  Mapping map;
  Scale scale;
  bool in_world;
  LineStyle dash;
  std::int32_t width;
  int text_size;
};

// Draws the bar as an image one cell wide, then its box, ticks, values and label, in pixels. It
// must run inside a PixelScope. The first result other than DRAWN stops the steps after it;
// commands already added stay for the caller to remove.
int add_bar_commands(DrawingState &s, const char *label, float zmin, float zmax, ColorMap map) {
  const Frame f = plot_frame(s);
  const int left = f.right + BAR_GAP, right = left + BAR_WIDTH - 1;
  float cells[BAR_CELLS];
  // Each cell holds the value at its middle, which rounds back to its own table entry. With 4
  // colours over 0 to 1, cell 3 holds 0.875; times 3 that is 2.625, which rounds to entry 3.
  for (int k = 0; k < BAR_CELLS; ++k)
    cells[k] =
        static_cast<float>(zmin + (k + 0.5) / BAR_CELLS * (static_cast<double>(zmax) - zmin));
  const ColorMap in_force = s.color_map;
  s.color_map = map;
  // The first corner is at the bottom of the frame, so the lowest value is there.
  int result =
      add_image(s, 1, BAR_CELLS, cells, zmin, zmax, static_cast<float>(left),
                static_cast<float>(f.bottom), static_cast<float>(right), static_cast<float>(f.top));
  s.color_map = in_force;
  if (result == DRAWN)
    result = add_box(s, left - 1.0f, f.top - 1.0f, right + 1.0f, f.bottom + 1.0f, false);
  // A frame 200 pixels high asks for 200 / 40 = 5 ticks; a very low one still asks for 1.
  const Ticks ticks = round_ticks(zmin, zmax, std::max((f.bottom - f.top) / PIXELS_A_TICK, 1));
  for (double v : ticks.values) {
    if (result != DRAWN)
      break;
    // Pixel rows grow downwards, so top - bottom is negative: with bottom 300, top 100 and a range
    // of 0 to 10, the value 2.5 lands at 300 - 50 = 250.
    const float py = static_cast<float>(
        std::rint(f.bottom + (v - zmin) / (static_cast<double>(zmax) - zmin) * (f.top - f.bottom)));
    result = add_line(s, right + 1.0f, py, static_cast<float>(right + 1 + TICK_LENGTH), py);
    if (result == DRAWN)
      result = add_text(s, static_cast<float>(right + 1 + TICK_LENGTH + VALUE_GAP),
                        py + VALUE_RAISE, tick_label(v, ticks).c_str(), ALIGN_LEFT);
  }
  if (result == DRAWN && label && *label)
    result = add_text(s, static_cast<float>(s.width - LABEL_FROM_RIGHT), (f.top + f.bottom) / 2.0f,
                      label, ALIGN_CENTRE, true);
  return result;
}

} // namespace

int add_image(DrawingState &s, int nx, int ny, const float *z, float zmin, float zmax, float x1,
              float y1, float x2, float y2) {
  // Written as a negation so that a NaN limit is refused as well.
  if (nx < 1 || ny < 1 || !(zmin < zmax))
    return APP_DRAW_BAD_VALUE;
  const std::size_t n = static_cast<std::size_t>(nx);
  // Tests nx * ny * sizeof(float) by division, since the product itself could wrap round and give
  // too small a block.
  if (static_cast<std::size_t>(ny) > SIZE_MAX / sizeof(float) / n) // a 32-bit address space
    return NO_MEMORY;
  DrawCommand c{};
  c.kind = DRAW_IMAGE;
  c.clipped = s.in_world;
  c.frame = plot_frame(s);
  c.map = s.map;
  c.scale = s.scale;
  c.count = 2;
  c.points = c.inline_points;
  c.inline_points[0] = x1;
  c.inline_points[1] = y1;
  c.inline_points[2] = x2;
  c.inline_points[3] = y2;
  c.nx = static_cast<std::uint32_t>(nx);
  c.ny = static_cast<std::uint32_t>(ny);
  c.zmin = zmin;
  c.zmax = zmax;
  c.color_map = s.color_map;
  // The command gets its own copy of the cells, so the caller may reuse z afterwards. If push_back
  // fails, no command holds the block and it is freed here.
  c.cells = static_cast<float *>(std::malloc(n * static_cast<std::size_t>(ny) * sizeof(float)));
  if (!c.cells)
    return NO_MEMORY;
  std::copy(z, z + n * static_cast<std::size_t>(ny), c.cells);
  try {
    s.commands.push_back(c);
  } catch (const std::bad_alloc &) {
    std::free(c.cells);
    return NO_MEMORY;
  }
  return DRAWN;
}

bool set_color_map(DrawingState &s, const char *name) {
  return color_map_named(name, &s.color_map);
}

int add_color_bar_for(DrawingState &s, const char *label, float zmin, float zmax, ColorMap map) {
  const std::size_t before = s.commands.size(); // all or nothing
  int result;
  {
    // The scope must close before the run is recorded below: only then is s.scale the program's
    // own scale again and not the bar's pixel scale.
    PixelScope pixels(s);
    result = add_bar_commands(s, label, zmin, zmax, map);
  }
  if (result == DRAWN) {
    try { // kept so that a new size makes it again beside its frame
      AxesRun run{before, s.commands.size() - before, s.scale, label ? label : "", ""};
      run.color_bar = true;
      run.zmin = zmin;
      run.zmax = zmax;
      run.color_map = map;
      s.axes.push_back(run);
    } catch (const std::bad_alloc &) {
      result = NO_MEMORY;
    }
  }
  // Also reached when the run could not be stored, so no bar stays without the record that lets it
  // be made again.
  if (result != DRAWN)
    truncate(s, before);
  return result;
}

int add_color_bar(DrawingState &s, const char *label) {
  const DrawCommand *image = nullptr;
  for (auto c = s.commands.rbegin(); c != s.commands.rend() && !image; ++c)
    if (c->kind == DRAW_IMAGE)
      image = &*c;
  if (!image)
    return APP_DRAW_NO_IMAGE;
  // Copied out first, because image points into s.commands and adding the bar's commands can move
  // its elements. An earlier bar is itself an image command, but it carries the range and map it
  // was made for.
  const float zmin = image->zmin, zmax = image->zmax;
  const ColorMap map = image->color_map;
  // The margin has to grow before the bar is placed, since the bar's position follows from the
  // frame's right edge. A wider margin is kept.
  set_right_margin(s, std::max(s.right_margin, COLOR_BAR_MARGIN));
  return add_color_bar_for(s, label, zmin, zmax, map);
}

bool rasterise_image(const DrawCommand &c, int width, int height, ImagePixels &out) {
  const float *corner = c.inline_points;
  const double ax = c.map.px(corner[0]), ay = c.map.py(corner[1]);
  const double bx = c.map.px(corner[2]), by = c.map.py(corner[3]);
  int x0 = 0, x1 = width - 1, y0 = 0, y1 = height - 1;
  if (c.clipped) {
    x0 = std::max(x0, c.frame.left);
    x1 = std::min(x1, c.frame.right);
    y0 = std::max(y0, c.frame.top);
    y1 = std::min(y1, c.frame.bottom);
  }
  if (!reach(ax, bx, x0, x1) || !reach(ay, by, y0, y1))
    return false;
  try {
    std::vector<int> columns, rows;
    cells_along(ax, bx, static_cast<int>(c.nx), x0, x1 - x0 + 1, columns);
    cells_along(ay, by, static_cast<int>(c.ny), y0, y1 - y0 + 1, rows);
    // The pixels whose centres are inside: a run of columns and of rows.
    const auto inside = [](const std::vector<int> &v, int &first, int &last) {
      first = 0;
      last = static_cast<int>(v.size()) - 1;
      while (first <= last && v[static_cast<std::size_t>(first)] < 0)
        ++first;
      while (last >= first && v[static_cast<std::size_t>(last)] < 0)
        --last;
      return first <= last;
    };
    // Indices into columns and rows, not pixels of the area. Cell positions move one way along an
    // axis, so any -1 lies outside these runs and none is used as an index below.
    int c0, c1, r0, r1;
    if (!inside(columns, c0, c1) || !inside(rows, r0, r1))
      return false;
    out.x = x0 + c0;
    out.y = y0 + r0;
    out.width = c1 - c0 + 1;
    out.height = r1 - r0 + 1;
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    const std::uint32_t *table = color_map_table(c.color_map);
    const double zmin = c.zmin, scale = (MAP_COLOURS - 1) / (static_cast<double>(c.zmax) - zmin);
    std::uint32_t *p = out.pixels.data();
    for (int r = r0; r <= r1; ++r) {
      const float *row =
          c.cells + static_cast<std::size_t>(rows[static_cast<std::size_t>(r)]) * c.nx;
      for (int k = c0; k <= c1; ++k) {
        const float z = row[columns[static_cast<std::size_t>(k)]];
        // zmin gives 0 and zmax gives MAP_COLOURS - 1; values between go to the nearest entry. NaN
        // is tested first because it would also satisfy !(t > 0) and take the lowest colour.
        const double t = (z - zmin) * scale; // the index before clamping, as color_index
        *p++ = z != z                 ? NO_DATA_COLOUR
               : !(t > 0)             ? table[0]
               : t >= MAP_COLOURS - 1 ? table[MAP_COLOURS - 1]
                                      : table[static_cast<int>(t + 0.5)];
      }
    }
  } catch (const std::bad_alloc &) {
    return false;
  }
  return true;
}

bool image_value_at(const DrawingState &s, double x, double y, float *z) {
  // Runs from the newest command back, so where images overlap the one drawn last answers. The
  // scale test passes over a colour bar's pixel image while the program's scale is a world one.
  for (auto c = s.commands.rbegin(); c != s.commands.rend(); ++c) {
    if (c->kind != DRAW_IMAGE || c->scale.world != s.scale.world)
      continue;
    const float *corner = c->inline_points;
    // Fractions of the way from the first corner to the second, so a reversed rectangle works too:
    // from 10 to 0, x = 7.5 gives 0.25, which is column 2 of 8.
    const double u = (x - corner[0]) / (static_cast<double>(corner[2]) - corner[0]);
    const double v = (y - corner[1]) / (static_cast<double>(corner[3]) - corner[1]);
    // The negation also rejects the NaN that a rectangle of no width or height can give. A
    // fraction of exactly 1 is inside, and the min below puts it in the last cell.
    if (!(u >= 0 && u <= 1 && v >= 0 && v <= 1))
      continue;
    const std::uint32_t i = std::min(static_cast<std::uint32_t>(u * c->nx), c->nx - 1);
    const std::uint32_t j = std::min(static_cast<std::uint32_t>(v * c->ny), c->ny - 1);
    *z = c->cells[static_cast<std::size_t>(j) * c->nx + i];
    return true;
  }
  return false;
}

} // namespace apptk
