// The encodings a picture could reach the page in, measured alone on the
// bench's 512 by 512 viridis field (one picture a tick): the PNG the web
// backend sends (zlib level 1, the Up filter) against raw RGBA, stored PNG
// (level 0) and libpng's default level; and the changed rectangle of a small
// change (a marker moved) against the whole picture. Bytes and milliseconds
// a picture, median of 30.
#include "colormap.h"
#include "picture_frame.h"

#include <png.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

using namespace apptk;
using namespace apptk::web;

namespace {

constexpr int SIDE = 512;
constexpr int RUNS = 30;

double median_ms(const std::function<void()> &run) {
  std::vector<double> ms;
  for (int i = 0; i < RUNS; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    run();
    ms.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  std::nth_element(ms.begin(), ms.begin() + RUNS / 2, ms.end());
  return ms[RUNS / 2];
}

void on_write(png_structp png, png_bytep data, png_size_t n) {
  auto *out = static_cast<std::vector<unsigned char> *>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + n);
}

// libpng at another level, all filters tried: what the choice is set against.
std::size_t png_at_level(const std::vector<std::uint32_t> &p, int level) {
  std::vector<unsigned char> out, row(SIDE * 3);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return 0;
  }
  png_set_write_fn(png, &out, on_write, nullptr);
  png_set_compression_level(png, level);
  png_set_IHDR(png, info, SIDE, SIDE, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < SIDE; ++y) {
    for (int x = 0; x < SIDE; ++x) {
      const std::uint32_t v = p[static_cast<std::size_t>(y) * SIDE + x];
      row[x * 3] = v >> 16 & 0xFF;
      row[x * 3 + 1] = v >> 8 & 0xFF;
      row[x * 3 + 2] = v & 0xFF;
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out.size();
}

} // namespace

int main() {
  std::vector<std::uint32_t> field(static_cast<std::size_t>(SIDE) * SIDE);
  const std::uint32_t *map = color_map_table(MAP_VIRIDIS);
  for (int j = 0; j < SIDE; ++j)
    for (int i = 0; i < SIDE; ++i)
      field[static_cast<std::size_t>(j) * SIDE + i] =
          map[color_index(std::sin(0.05f * i + 0.3f) * std::cos(0.03f * j - 0.3f), -1, 1)];
  const PixelRect whole{0, 0, SIDE, SIDE};
  std::vector<unsigned char> out;
  std::string why;

  const double chosen = median_ms([&] { encode_png(field.data(), SIDE, whole, out, why); });
  const std::size_t chosen_bytes = out.size();
  std::vector<unsigned char> rgba(static_cast<std::size_t>(SIDE) * SIDE * 4);
  const double raw = median_ms([&] {
    unsigned char *o = rgba.data();
    for (std::uint32_t v : field) {
      *o++ = v >> 16 & 0xFF;
      *o++ = v >> 8 & 0xFF;
      *o++ = v & 0xFF;
      *o++ = 0xFF;
    }
  });
  std::size_t stored_bytes = 0, default_bytes = 0;
  const double stored = median_ms([&] { stored_bytes = png_at_level(field, 0); });
  const double deflt = median_ms([&] { default_bytes = png_at_level(field, 6); });
  std::printf("web encode bench: 512 x 512 field, a picture: PNG level 1 Up (sent) %.2f ms "
              "%.1f KiB; raw RGBA %.2f ms %.1f KiB; PNG level 0 (libpng's filter choice) %.2f ms "
              "%.1f KiB; PNG level 6 "
              "%.2f ms %.1f KiB\n",
              chosen, chosen_bytes / 1024.0, raw, rgba.size() / 1024.0, stored,
              stored_bytes / 1024.0, deflt, default_bytes / 1024.0);
  std::printf("web encode bench: at 30 pictures a second: PNG level 1 %.1f MiB/s, raw RGBA "
              "%.1f MiB/s to carry\n",
              chosen_bytes * 30 / 1048576.0, rgba.size() * 30 / 1048576.0);

  // A 9 by 9 marker moved by 20 pixels: the rectangle found and sent.
  std::vector<std::uint32_t> moved = field;
  for (int y = 200; y < 209; ++y)
    for (int x = 300; x < 329; ++x)
      moved[static_cast<std::size_t>(y) * SIDE + x] = 0xFFFF0000;
  PixelRect r;
  const double find =
      median_ms([&] { r = changed_rect(moved.data(), field.data(), SIDE, SIDE, SIDE); });
  const double part = median_ms([&] { encode_png(moved.data(), SIDE, r, out, why); });
  std::printf("web encode bench: a small change: its %d x %d rectangle found in %.2f ms, "
              "encoded in %.3f ms, %.2f KiB\n",
              r.w, r.h, find, part, out.size() / 1024.0);
  return 0;
}
