// Fortran text fields (blank-padded, not NUL-terminated) to C texts and back.
#ifndef APPWRAP_TEXT_H
#define APPWRAP_TEXT_H

#include "conventions.h"

namespace appwrap {

// The field's bytes up to its last non-blank, then NUL, in a fresh malloc'd
// block the caller frees. Never null: an all-blank or empty field gives "".
char *_stringF2C(const char *field, ftnlen len);

// Fills all len bytes of field: text up to its NUL or the field's end, then
// blanks. A null text gives blanks. The text is neither kept nor freed.
void _stringC2F(char *field, const char *text, ftnlen len);

// Reports exhausted memory on stderr and ends the process with status 1.
[[noreturn]] void out_of_memory(const char *while_doing);

} // namespace appwrap

#endif
