// The one place that writes the caller's mistakes and the binding's
// unrecoverable conditions: "appwrap: <entry point>: <what>" on standard
// error, then exit status 1.
#ifndef APPWRAP_REPORT_H
#define APPWRAP_REPORT_H

#include "entries.h"

namespace appwrap {

// entry names the entry point (Entry{} where none is known); the rest is
// a printf format for what went wrong and what to do.
[[noreturn]] void report_and_exit(Entry entry, const char *format, ...)
    __attribute__((format(printf, 2, 3)));

// The same line for a mistake the program survives (a refused drawing
// scale, a failed save); the program goes on.
void report(Entry entry, const char *format, ...) __attribute__((format(printf, 2, 3)));

} // namespace appwrap

#endif
