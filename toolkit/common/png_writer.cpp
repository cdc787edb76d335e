/*
 * Encodes RGB pictures as PNG through libpng, to a stdio stream or into a byte vector. Both public
 * functions go through encode_rows, which owns the row buffer and libpng's structures, and then
 * encode, which makes the libpng calls. Rows are pulled one at a time through a callback, so a
 * picture can be made while it is encoded. A libpng error puts its message in the caller's why and
 * jumps back to encode, which returns false.
 */
#include "png_writer.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstring>
#include <new>
#include <vector>

namespace apptk {

namespace {

// libpng does not allow an error handler to return, hence the jump.
void on_error(png_structp png, png_const_charp message) {
  auto *why = static_cast<std::string *>(png_get_error_ptr(png));
  *why = message;
  std::longjmp(png_jmpbuf(png), 1);
}

void on_warning(png_structp, png_const_charp) {}

void on_memory_write(png_structp png, png_bytep data, png_size_t n) {
  auto *out = static_cast<std::vector<unsigned char> *>(png_get_io_ptr(png));
  // An exception must not unwind through libpng's C frames, so it becomes a libpng error.
  try {
    out->insert(out->end(), data, data + n);
  } catch (const std::bad_alloc &) {
    png_error(png, "out of memory for the PNG");
  }
}

// A vector has nothing to flush, but with a null here libpng would use its stdio flush on the
// vector's pointer.
void on_memory_flush(png_structp) {}

// Where the encoder writes (a file, else memory) and how: fast is zlib's
// fastest level with the Up filter, else libpng's defaults.
struct Output {
  std::FILE *file;
  std::vector<unsigned char> *memory;
  bool fast;
};

// Kept apart from encode_rows so that no C++ object lives across setjmp.
bool encode(png_structp png, png_infop info, const Output &o, int width, int height, PngRow row,
            const void *picture, unsigned char *buffer) {
  // Errors in the calls below come back here as a nonzero value; the structures are left for
  // encode_rows to destroy.
  if (setjmp(png_jmpbuf(png)))
    return false;
  if (o.file)
    png_init_io(png, o.file);
  else
    png_set_write_fn(png, o.memory, on_memory_write, on_memory_flush);
  if (o.fast) {
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  }
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    row(picture, y, buffer);
    png_write_row(png, buffer);
  }
  png_write_end(png, info);
  return true;
}

bool encode_rows(const Output &o, int width, int height, PngRow row, const void *picture,
                 std::string &why) {
  if (width <= 0 || height <= 0) {
    why = "a picture needs pixels";
    return false;
  }
  std::vector<unsigned char> buffer;
  try {
    buffer.resize(static_cast<std::size_t>(width) * 3);
  } catch (const std::bad_alloc &) {
    why = "out of memory for the PNG encoder";
    return false;
  }
  // The address of why becomes the error pointer that on_error writes through.
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &why, on_error, on_warning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, nullptr);
    why = "out of memory for the PNG encoder";
    return false;
  }
  const bool ok = encode(png, info, o, width, height, row, picture, buffer.data());
  // Reached after failure too, since encode returns false instead of letting the jump pass this
  // frame.
  png_destroy_write_struct(&png, &info);
  return ok;
}

struct RgbRows {
  const unsigned char *rgb;
  int width;
};

void rgb_row(const void *picture, int y, unsigned char *out) {
  const RgbRows *p = static_cast<const RgbRows *>(picture);
  const std::size_t bytes = static_cast<std::size_t>(p->width) * 3;
  std::memcpy(out, p->rgb + static_cast<std::size_t>(y) * bytes, bytes);
}

} // namespace

bool write_png(std::FILE *out, const unsigned char *rgb, int width, int height, std::string &why) {
  const RgbRows rows{rgb, width};
  if (!encode_rows(Output{out, nullptr, false}, width, height, rgb_row, &rows, why))
    return false;
  // Bytes may still sit in the stdio buffer, so a full disk can first show here. The stream stays
  // open for the caller.
  if (std::fflush(out) != 0) {
    why = std::strerror(errno);
    return false;
  }
  return true;
}

bool png_in_memory(int width, int height, PngRow row, const void *picture,
                   std::vector<unsigned char> &out, std::string &why) {
  out.clear();
  if (!encode_rows(Output{nullptr, &out, true}, width, height, row, picture, why)) {
    // Drops the part already encoded, so a failed call leaves out empty.
    out.clear();
    return false;
  }
  return true;
}

} // namespace apptk
