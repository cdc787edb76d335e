#include "image_svg.h"

#include "colormap.h"
#include "png_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace apptk {

namespace {

// The PNG of width by height RGB pixels, through a temporary file (the
// encoder writes to a stream; every system has tmpfile).
bool png_bytes(const std::vector<unsigned char> &rgb, int width, int height,
               std::vector<unsigned char> &out) {
  std::FILE *f = std::tmpfile();
  if (!f)
    return false;
  std::string why;
  bool ok = write_png(f, rgb.data(), width, height, why) && std::fflush(f) == 0;
  if (ok) {
    const long size = std::ftell(f);
    ok = size > 0;
    if (ok) {
      out.resize(static_cast<std::size_t>(size));
      std::rewind(f);
      ok = std::fread(out.data(), 1, out.size(), f) == out.size();
    }
  }
  std::fclose(f);
  return ok;
}

} // namespace

void image_cell_rgb(const DrawCommand &c, int pixels, int lines, std::vector<unsigned char> &rgb) {
  const float *corner = c.inline_points;
  // Rows go up the picture where y2 is above y1, columns left where x2 is left of x1.
  const bool flip_rows = c.map.py(corner[3]) < c.map.py(corner[1]);
  const bool flip_columns = c.map.px(corner[2]) < c.map.px(corner[0]);
  const std::uint32_t *table = color_map_table(c.color_map);
  const std::size_t row_bytes = static_cast<std::size_t>(c.nx) * pixels * 3;
  rgb.resize(row_bytes * c.ny * lines);
  unsigned char *p = rgb.data();
  for (std::uint32_t r = 0; r < c.ny; ++r) {
    const std::uint32_t j = flip_rows ? c.ny - 1 - r : r;
    const unsigned char *line = p;
    for (std::uint32_t k = 0; k < c.nx; ++k) {
      const std::uint32_t i = flip_columns ? c.nx - 1 - k : k;
      const float z = c.cells[static_cast<std::size_t>(j) * c.nx + i];
      const std::uint32_t colour =
          std::isnan(z) ? NO_DATA_COLOUR : table[color_index(z, c.zmin, c.zmax)];
      for (int n = 0; n < pixels; ++n) {
        *p++ = static_cast<unsigned char>(colour >> 16);
        *p++ = static_cast<unsigned char>(colour >> 8);
        *p++ = static_cast<unsigned char>(colour);
      }
    }
    for (int n = 1; n < lines; ++n, p += row_bytes)
      std::copy(line, line + row_bytes, p);
  }
}

std::string base64(const std::vector<unsigned char> &bytes) {
  static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t left = bytes.size() - i;
    const std::uint32_t v = static_cast<std::uint32_t>(bytes[i]) << 16 |
                            (left > 1 ? static_cast<std::uint32_t>(bytes[i + 1]) << 8 : 0) |
                            (left > 2 ? bytes[i + 2] : 0);
    out += digits[v >> 18 & 63];
    out += digits[v >> 12 & 63];
    out += left > 1 ? digits[v >> 6 & 63] : '=';
    out += left > 2 ? digits[v & 63] : '=';
  }
  return out;
}

bool write_svg_image(std::FILE *out, const DrawCommand &c) {
  const float *corner = c.inline_points;
  const double ax = c.map.px(corner[0]), ay = c.map.py(corner[1]);
  const double bx = c.map.px(corner[2]), by = c.map.py(corner[3]);
  if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by) ||
      ax == bx || ay == by)
    return true; // nothing shows
  // Screen pixels a cell, whole (at least 1): the SVG image is then no
  // larger than the grid or the part of the area it covers.
  const double width = std::fabs(bx - ax) + 1, height = std::fabs(by - ay) + 1;
  const int pixels = static_cast<int>(std::fmax(1, std::ceil(std::fmin(width, 8192) / c.nx)));
  const int lines = static_cast<int>(std::fmax(1, std::ceil(std::fmin(height, 8192) / c.ny)));
  std::vector<unsigned char> rgb, png;
  image_cell_rgb(c, pixels, lines, rgb);
  if (!png_bytes(rgb, static_cast<int>(c.nx) * pixels, static_cast<int>(c.ny) * lines, png))
    return false;
  // Pixel centres lo..hi are covered: edges half a pixel out, less the group's shift.
  std::fprintf(out,
               "<image x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" height=\"%.2f\" "
               "preserveAspectRatio=\"none\" style=\"image-rendering:pixelated\" "
               "href=\"data:image/png;base64,%s\"/>\n",
               std::fmin(ax, bx) - 0.5, std::fmin(ay, by) - 0.5, width, height,
               base64(png).c_str());
  return true;
}

} // namespace apptk
