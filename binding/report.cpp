/*
 * Formats one line on standard error; both public functions hand their printf arguments to
 * write_line() as a va_list, so their lines look alike.
 */
#include "report.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace appwrap {

namespace {
void write_line(Entry entry, const char *format, va_list args) {
  std::fputs("appwrap: ", stderr);
  // A null name must not reach %s, so that part is left out.
  if (entry.name() != nullptr)
    std::fprintf(stderr, "%s: ", entry.name());
  std::vfprintf(stderr, format, args);
  std::fputc('\n', stderr);
}
} // namespace

void report_and_exit(Entry entry, const char *format, ...) {
  va_list args;
  va_start(args, format);
  write_line(entry, format, args);
  va_end(args);
  std::exit(EXIT_FAILURE);
}

void report(Entry entry, const char *format, ...) {
  va_list args;
  va_start(args, format);
  write_line(entry, format, args);
  va_end(args);
}

} // namespace appwrap
