// A PNG encoder of our own: signature, IHDR, one IDAT holding a zlib stream
// of the rows (each: filter 0, then its RGB bytes), IEND. The stream is
// zlib's deflate where the build has zlib (Windows), else stored deflate
// blocks. Written for systems without libpng.
#include "png_writer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>
#ifdef APPTK_WITH_ZLIB
#include <zlib.h>
#endif

namespace apptk {

namespace {

constexpr std::size_t STORED_MAX = 65535; // bytes in one stored block

void put32(std::vector<unsigned char> &v, std::uint32_t x) {
  for (int shift = 24; shift >= 0; shift -= 8)
    v.push_back(static_cast<unsigned char>(x >> shift));
}

// length, type, data, CRC of type and data
bool write_chunk(std::FILE *out, const char type[4], const std::vector<unsigned char> &data) {
  std::vector<unsigned char> head;
  put32(head, static_cast<std::uint32_t>(data.size()));
  head.insert(head.end(), type, type + 4);
  std::uint32_t crc = crc32_update(0, head.data() + 4, 4);
  crc = crc32_update(crc, data.data(), data.size());
  std::vector<unsigned char> tail;
  put32(tail, crc);
  return std::fwrite(head.data(), 1, head.size(), out) == head.size() &&
         (data.empty() || std::fwrite(data.data(), 1, data.size(), out) == data.size()) &&
         std::fwrite(tail.data(), 1, tail.size(), out) == tail.size();
}

} // namespace

std::uint32_t crc32_update(std::uint32_t crc, const unsigned char *p, std::size_t n) {
  static std::uint32_t table[256];
  static bool made = false;
  if (!made) {
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k)
        c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[i] = c;
    }
    made = true;
  }
  crc = ~crc;
  for (std::size_t i = 0; i < n; ++i)
    crc = table[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

std::uint32_t adler32_update(std::uint32_t adler, const unsigned char *p, std::size_t n) {
  std::uint32_t a = adler & 0xFFFF, b = adler >> 16;
  while (n > 0) {
    const std::size_t run = std::min<std::size_t>(n, 5552); // no overflow before the modulo
    for (std::size_t i = 0; i < run; ++i) {
      a += p[i];
      b += a;
    }
    a %= 65521;
    b %= 65521;
    p += run;
    n -= run;
  }
  return (b << 16) | a;
}

namespace {

// The rows as PNG's filtered image data, each led by filter type 0 (none);
// false when one IDAT chunk cannot hold them (its length stays below 2^31).
bool filtered_rows(const unsigned char *rgb, int width, int height, std::vector<unsigned char> &raw,
                   std::string &why) {
  if (width <= 0 || height <= 0) {
    why = "a picture needs pixels";
    return false;
  }
  const std::size_t row = static_cast<std::size_t>(width) * 3;
  if ((static_cast<std::uint64_t>(row) + 1) * height > 0x7F000000u) {
    why = "the picture is too large for one PNG chunk";
    return false;
  }
  raw.reserve((row + 1) * height);
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    raw.insert(raw.end(), rgb + y * row, rgb + (y + 1) * row);
  }
  return true;
}

// The file around a zlib stream z of the filtered rows.
bool write_file(std::FILE *out, int width, int height, const std::vector<unsigned char> &z,
                std::string &why) {
  std::vector<unsigned char> header;
  put32(header, static_cast<std::uint32_t>(width));
  put32(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {8, 2, 0, 0, 0}); // 8 bits, RGB, deflate, filters, no interlace
  static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  const bool ok = std::fwrite(signature, 1, 8, out) == 8 && write_chunk(out, "IHDR", header) &&
                  write_chunk(out, "IDAT", z) && write_chunk(out, "IEND", {}) &&
                  std::fflush(out) == 0;
  if (!ok)
    why = std::strerror(errno);
  return ok;
}

} // namespace

bool write_png_stored(std::FILE *out, const unsigned char *rgb, int width, int height,
                      std::string &why) {
  std::vector<unsigned char> raw;
  if (!filtered_rows(rgb, width, height, raw, why))
    return false;
  // zlib: CMF 0x78 (deflate, 32K window), FLG 0x01 (check bits, no dictionary).
  std::vector<unsigned char> z = {0x78, 0x01};
  z.reserve(raw.size() + raw.size() / STORED_MAX * 5 + 16);
  for (std::size_t at = 0; at < raw.size() || at == 0; at += STORED_MAX) {
    const std::size_t n = std::min(STORED_MAX, raw.size() - at);
    const bool last = at + n >= raw.size();
    z.push_back(last ? 1 : 0); // BFINAL, BTYPE 00 (stored)
    z.push_back(static_cast<unsigned char>(n));
    z.push_back(static_cast<unsigned char>(n >> 8));
    z.push_back(static_cast<unsigned char>(~n));
    z.push_back(static_cast<unsigned char>(~n >> 8));
    z.insert(z.end(), raw.begin() + at, raw.begin() + at + n);
    if (last)
      break;
  }
  put32(z, adler32_update(1, raw.data(), raw.size()));
  return write_file(out, width, height, z, why);
}

#if defined(APPTK_WITH_ZLIB)
bool write_png(std::FILE *out, const unsigned char *rgb, int width, int height, std::string &why) {
  std::vector<unsigned char> raw;
  if (!filtered_rows(rgb, width, height, raw, why))
    return false;
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<unsigned char> z(size);
  if (compress2(z.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK) {
    why = "out of memory for the compressed picture";
    return false;
  }
  z.resize(size);
  return write_file(out, width, height, z, why);
}
#elif !defined(APPTK_WITH_LIBPNG)
bool write_png(std::FILE *out, const unsigned char *rgb, int width, int height, std::string &why) {
  return write_png_stored(out, rgb, width, height, why);
}
#endif

} // namespace apptk
