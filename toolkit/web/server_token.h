// The token that a request must carry: random, in hex, compared in a time
// that does not depend on where a wrong token differs.
#ifndef APPTK_WEB_SERVER_TOKEN_H
#define APPTK_WEB_SERVER_TOKEN_H

#include <cstddef>
#include <string>

namespace apptk::web {

constexpr size_t TOKEN_BYTES = 32;
constexpr size_t TOKEN_HEX = 2 * TOKEN_BYTES;

// TOKEN_BYTES from the kernel's random source, as 2*TOKEN_BYTES lower-case
// hex digits; false when the kernel gives none.
bool random_token(std::string &token);
// True when given is exactly expected; the time taken depends only on
// expected's length.
bool same_token(const std::string &given, const std::string &expected);

} // namespace apptk::web

#endif
