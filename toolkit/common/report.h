// The toolkit's own lines on standard error, in one form:
// "apptoolkit: <operation>: <what>".
#ifndef APPTK_REPORT_H
#define APPTK_REPORT_H

namespace apptk {

// operation names the app_ operation (or is null where none is known); the
// rest is a printf format. Writes one line and returns.
void report(const char *operation, const char *format, ...)
    __attribute__((format(gnu_printf, 2, 3)));

} // namespace apptk

#endif
