/*
 * Writes one prefixed line to standard error: report("open", "no %s", "font") prints "apptoolkit:
 * open: no font".
 */
#include "report.h"

#include <cstdarg>
#include <cstdio>

namespace apptk {

void report(const char *operation, const char *format, ...) {
  std::fputs("apptoolkit: ", stderr);
  if (operation != nullptr)
    std::fprintf(stderr, "%s: ", operation);
  va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
  std::fputc('\n', stderr);
}

} // namespace apptk
