#include "report.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace appwrap {

void report_and_exit(const char *entry, const char *format, ...) {
  std::fputs("appwrap: ", stderr);
  if (entry != nullptr)
    std::fprintf(stderr, "%s: ", entry);
  va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
  std::fputc('\n', stderr);
  std::exit(EXIT_FAILURE);
}

} // namespace appwrap
