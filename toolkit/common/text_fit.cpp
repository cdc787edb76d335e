/*
 * Sizes one UTF-8 character from its lead byte, falling back to one byte so that a caller's scan
 * advances through malformed text.
 */
#include "text_fit.h"

namespace apptk {

std::size_t char_bytes(const char *p, const char *end) {
  const unsigned char lead = static_cast<unsigned char>(*p);
  const std::size_t n = lead < 0xC2 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 1;
  if (n > static_cast<std::size_t>(end - p))
    return 1;
  for (std::size_t i = 1; i < n; ++i)
    if ((static_cast<unsigned char>(p[i]) & 0xC0) != 0x80)
      return 1;
  return n;
}

} // namespace apptk
