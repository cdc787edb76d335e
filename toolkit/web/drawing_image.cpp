/*
 * Finds the smallest rectangle in which two pictures of one size differ, and encodes a rectangle
 * of a picture as a PNG in memory. The rows are compared from top to bottom while the bounds grow;
 * for the PNG, a row callback turns 32-bit pixels into RGB bytes. Both ignore a pixel's top byte,
 * so a difference there alone counts as no change.
 */
#include "picture_frame.h"

#include "png_writer.h"

#include <cstring>

namespace apptk::web {

namespace {

constexpr std::uint32_t RGB_BITS = 0x00FFFFFF;

bool same_pixels(const std::uint32_t *a, const std::uint32_t *b, int from, int to) {
  for (int x = from; x < to; ++x)
    if ((a[x] ^ b[x]) & RGB_BITS)
      return false;
  return true;
}

// The first and last differing columns of a row, false when none differs.
bool row_change(const std::uint32_t *a, const std::uint32_t *b, int width, int &first, int &last) {
  if (std::memcmp(a, b, static_cast<std::size_t>(width) * 4) == 0)
    return false;
  int x = 0;
  while (x < width && !((a[x] ^ b[x]) & RGB_BITS))
    ++x;
  if (x == width) // only the unused bytes differ
    return false;
  int y = width - 1;
  // Needs no lower bound: the scan above found a differing column, so this one stops there at the
  // latest.
  while (!((a[y] ^ b[y]) & RGB_BITS))
    --y;
  first = x;
  last = y;
  return true;
}

struct Part {
  const std::uint32_t *pixels;
  std::size_t words;
  PixelRect r;
};

void part_row(const void *picture, int y, unsigned char *out) {
  const Part *p = static_cast<const Part *>(picture);
  // y counts from the rectangle's top, and a row is words long, which may be more than the
  // picture's width.
  const std::uint32_t *in = p->pixels + static_cast<std::size_t>(p->r.y + y) * p->words + p->r.x;
  for (int x = 0; x < p->r.w; ++x) {
    *out++ = static_cast<unsigned char>(in[x] >> 16);
    *out++ = static_cast<unsigned char>(in[x] >> 8);
    *out++ = static_cast<unsigned char>(in[x]);
  }
}

} // namespace

PixelRect changed_rect(const std::uint32_t *now, const std::uint32_t *before, int width, int height,
                       std::size_t words) {
  PixelRect r;
  int left = width, right = -1, top = -1, bottom = -1;
  for (int y = 0; y < height; ++y) {
    const std::uint32_t *a = now + static_cast<std::size_t>(y) * words;
    const std::uint32_t *b = before + static_cast<std::size_t>(y) * words;
    int first, last;
    // Within the columns already known to change, only the outer parts
    // need a look.
    if (top >= 0 && same_pixels(a, b, 0, left) && same_pixels(a, b, right + 1, width)) {
      if (!same_pixels(a, b, left, right + 1))
        bottom = y;
      continue;
    }
    if (!row_change(a, b, width, first, last))
      continue;
    if (top < 0)
      top = y;
    bottom = y;
    left = first < left ? first : left;
    right = last > right ? last : right;
  }
  if (top < 0)
    return r;
  r.x = left;
  r.y = top;
  // Both bounds are inclusive, hence the 1: columns 3 to 7 make a width of 5.
  r.w = right - left + 1;
  r.h = bottom - top + 1;
  return r;
}

bool encode_png(const std::uint32_t *pixels, std::size_t words, PixelRect r,
                std::vector<unsigned char> &out, std::string &why) {
  const Part part{pixels, words, r};
  return png_in_memory(r.w, r.h, part_row, &part, out, why);
}

} // namespace apptk::web
