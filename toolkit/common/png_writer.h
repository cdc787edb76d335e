// An RGB picture (3 bytes a pixel, rows top to bottom) as a PNG file: with
// libpng where the system has it, else with the small encoder of our own
// (compressed by zlib where the build has zlib).
// Backend-neutral.
#ifndef APPTK_PNG_WRITER_H
#define APPTK_PNG_WRITER_H

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace apptk {

// False, with the reason in why, when the encoder or the stream fails.
bool write_png(std::FILE *out, const unsigned char *rgb, int width, int height, std::string &why);

// Rows of an RGB picture made as the encoder asks for them: fills width * 3
// bytes of row y.
using PngRow = void (*)(const void *picture, int y, unsigned char *rgb);
// The picture's PNG in out (replaced), encoded fast (zlib's fastest level,
// the Up filter) for pictures sent as they change. With libpng only (the
// builds that have it: not Windows). False, with why, when it fails.
bool png_in_memory(int width, int height, PngRow row, const void *picture,
                   std::vector<unsigned char> &out, std::string &why);

// The encoder of our own: uncompressed (stored) deflate blocks, so any PNG
// reader reads it; about 3 bytes a pixel. Used where libpng is absent.
bool write_png_stored(std::FILE *out, const unsigned char *rgb, int width, int height,
                      std::string &why);

// The checksums PNG and zlib use, continued from a previous value.
std::uint32_t crc32_update(std::uint32_t crc, const unsigned char *p, std::size_t n);
std::uint32_t adler32_update(std::uint32_t adler, const unsigned char *p, std::size_t n);

} // namespace apptk

#endif
