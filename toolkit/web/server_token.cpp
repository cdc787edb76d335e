// The token: getrandom for the bytes, a compare that looks at every byte.
#include "server_token.h"

#include <cerrno>
#include <sys/random.h>

namespace apptk::web {

bool random_token(std::string &token) {
  unsigned char bytes[TOKEN_BYTES];
  size_t got = 0;
  while (got < sizeof bytes) {
    ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return false;
    got += static_cast<size_t>(n);
  }
  static const char digits[] = "0123456789abcdef";
  token.clear();
  for (unsigned char b : bytes) {
    token += digits[b >> 4];
    token += digits[b & 15];
  }
  return true;
}

bool same_token(const std::string &given, const std::string &expected) {
  // Every byte of expected is looked at, whatever given holds; a length
  // that differs counts as a difference, not as a reason to stop early.
  unsigned diff = given.size() != expected.size();
  for (size_t i = 0; i < expected.size(); ++i) {
    unsigned char g = i < given.size() ? static_cast<unsigned char>(given[i]) : 0;
    diff |= g ^ static_cast<unsigned char>(expected[i]);
  }
  return diff == 0;
}

} // namespace apptk::web
