/*
 * Turns blank-padded Fortran fields into malloc'd C texts by scanning back to the last non-blank,
 * and fills fields from C texts with blanks behind; running out of memory ends the process through
 * report_and_exit.
 */
#include "text.h"

#include "report.h"

#include <cstdlib>
#include <cstring>

namespace appwrap {

char *_stringF2C(const char *field, ftnlen len) {
  fint n = len - 1; // index of the last byte kept
  while (n >= 0 && field[n] == ' ')
    --n;
  // For "ab  " n stops at 1 and 3 bytes hold the text with its NUL; for a blank or empty field n
  // is -1, which leaves 1 byte for the NUL.
  char *text = static_cast<char *>(std::malloc(static_cast<std::size_t>(n) + 2));
  if (text == nullptr)
    out_of_memory("converting a Fortran text");
  if (n >= 0)
    std::memcpy(text, field, static_cast<std::size_t>(n) + 1);
  text[n + 1] = '\0';
  return text;
}

void _stringC2F(char *field, const char *text, ftnlen len) {
  fint i = 0;
  if (text != nullptr)
    for (; i < len && text[i] != '\0'; ++i)
      field[i] = text[i];
  for (; i < len; ++i)
    field[i] = ' ';
}

void out_of_memory(const char *while_doing) {
  report_and_exit(Entry{}, "out of memory while %s", while_doing);
}

} // namespace appwrap
