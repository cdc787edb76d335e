// Texts of drawings as UTF-8, whatever bytes the program gave.
#ifndef APPTK_UTF8_H
#define APPTK_UTF8_H

#include <string>

namespace apptk {

// Valid UTF-8 kept; another byte read as Latin-1 (0xA0..0xFF), or '?' for
// one that is not a character there (0x80..0x9F). Every renderer draws this.
std::string utf8_text(const char *text);

} // namespace apptk

#endif
