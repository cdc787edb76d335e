#include "png_writer.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstring>

namespace apptk {

namespace {

void on_error(png_structp png, png_const_charp message) {
  auto *why = static_cast<std::string *>(png_get_error_ptr(png));
  *why = message;
  std::longjmp(png_jmpbuf(png), 1);
}

void on_warning(png_structp, png_const_charp) {}

// Kept apart from write_png so that no C++ object lives across setjmp.
bool encode(png_structp png, png_infop info, std::FILE *out, const unsigned char *rgb, int width,
            int height) {
  if (setjmp(png_jmpbuf(png)))
    return false;
  png_init_io(png, out);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int row = 0; row < height; ++row)
    png_write_row(png, rgb + static_cast<std::size_t>(row) * width * 3);
  png_write_end(png, info);
  return true;
}

} // namespace

bool write_png(std::FILE *out, const unsigned char *rgb, int width, int height, std::string &why) {
  if (width <= 0 || height <= 0) {
    why = "a picture needs pixels";
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &why, on_error, on_warning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, nullptr);
    why = "out of memory for the PNG encoder";
    return false;
  }
  const bool ok = encode(png, info, out, rgb, width, height);
  png_destroy_write_struct(&png, &info);
  if (ok && std::fflush(out) != 0) {
    why = std::strerror(errno);
    return false;
  }
  return ok;
}

} // namespace apptk
