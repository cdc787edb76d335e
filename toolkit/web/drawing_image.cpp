#include "picture_frame.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <new>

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
  while (!((a[y] ^ b[y]) & RGB_BITS))
    --y;
  first = x;
  last = y;
  return true;
}

struct Sink {
  std::vector<unsigned char> *out;
};

void on_write(png_structp png, png_bytep data, png_size_t n) {
  Sink *sink = static_cast<Sink *>(png_get_io_ptr(png));
  try {
    sink->out->insert(sink->out->end(), data, data + n);
  } catch (const std::bad_alloc &) {
    png_error(png, "out of memory for the picture");
  }
}

void on_flush(png_structp) {}

void on_error(png_structp png, png_const_charp message) {
  *static_cast<std::string *>(png_get_error_ptr(png)) = message;
  std::longjmp(png_jmpbuf(png), 1);
}

void on_warning(png_structp, png_const_charp) {}

// Kept apart from encode_png so that no C++ object lives across setjmp.
bool encode(png_structp png, png_infop info, Sink *sink, const std::uint32_t *pixels,
            std::size_t words, PixelRect r, unsigned char *row) {
  if (setjmp(png_jmpbuf(png)))
    return false;
  png_set_write_fn(png, sink, on_write, on_flush);
  // Level 1 with the Up filter: the fastest of the levels that still shrinks
  // a plot many times (bench/web_picture_bench.cpp measures it).
  png_set_compression_level(png, 1);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  png_set_IHDR(png, info, r.w, r.h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < r.h; ++y) {
    const std::uint32_t *in = pixels + static_cast<std::size_t>(r.y + y) * words + r.x;
    unsigned char *o = row;
    for (int x = 0; x < r.w; ++x) {
      *o++ = static_cast<unsigned char>(in[x] >> 16);
      *o++ = static_cast<unsigned char>(in[x] >> 8);
      *o++ = static_cast<unsigned char>(in[x]);
    }
    png_write_row(png, row);
  }
  png_write_end(png, info);
  return true;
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
  r.w = right - left + 1;
  r.h = bottom - top + 1;
  return r;
}

bool encode_png(const std::uint32_t *pixels, std::size_t words, PixelRect r,
                std::vector<unsigned char> &out, std::string &why) {
  out.clear();
  if (r.empty()) {
    why = "a picture needs pixels";
    return false;
  }
  std::vector<unsigned char> row;
  try {
    row.resize(static_cast<std::size_t>(r.w) * 3);
    out.reserve(static_cast<std::size_t>(r.w) * r.h / 4 + 1024);
  } catch (const std::bad_alloc &) {
    why = "out of memory for the picture";
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &why, on_error, on_warning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, nullptr);
    why = "out of memory for the PNG encoder";
    return false;
  }
  Sink sink{&out};
  const bool ok = encode(png, info, &sink, pixels, words, r, row.data());
  png_destroy_write_struct(&png, &info);
  if (!ok)
    out.clear();
  return ok;
}

} // namespace apptk::web
