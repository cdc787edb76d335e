#include "utf8.h"

#include <cstring>

namespace apptk {

namespace {

// Length of the valid UTF-8 sequence at p (at most n bytes), or 0.
int utf8_length(const unsigned char *p, std::size_t n) {
  int len = p[0] < 0xC2 ? 0 : p[0] < 0xE0 ? 2 : p[0] < 0xF0 ? 3 : p[0] < 0xF5 ? 4 : 0;
  if (len == 0 || static_cast<std::size_t>(len) > n)
    return 0;
  for (int i = 1; i < len; ++i)
    if ((p[i] & 0xC0) != 0x80)
      return 0;
  return len;
}

} // namespace

std::string utf8_text(const char *text) {
  std::string out;
  const unsigned char *p = reinterpret_cast<const unsigned char *>(text);
  std::size_t n = std::strlen(text);
  while (n > 0) {
    const unsigned char b = *p;
    int len = 1;
    if (b < 0x80) {
      out += static_cast<char>(b);
    } else if ((len = utf8_length(p, n)) > 0) {
      out.append(reinterpret_cast<const char *>(p), len);
    } else {
      len = 1;
      if (b >= 0xA0) { // Latin-1, two bytes in UTF-8
        out += static_cast<char>(0xC0 | (b >> 6));
        out += static_cast<char>(0x80 | (b & 0x3F));
      } else {
        out += '?';
      }
    }
    p += len;
    n -= len;
  }
  return out;
}

} // namespace apptk
