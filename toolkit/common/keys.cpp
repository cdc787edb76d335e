#include "keys.h"

#include <cctype>

namespace apptk {

int shortcut_key(int code) {
  if (code < 1 || code > 127)
    return KEY_NONE;
  switch (code) {
  case 8:
    return KEY_BACKSPACE;
  case 9:
    return KEY_TAB;
  case 13:
    return KEY_ENTER;
  case 27:
    return KEY_ESCAPE;
  case 127:
    return KEY_DELETE;
  }
  if (code <= 26)
    return code + 'a' - 1; // the codes Ctrl+A to Ctrl+Z send
  if (code < 32)
    return code + '@'; // 28..31: the codes Ctrl+\ ] ^ _ send
  return std::tolower(code);
}

} // namespace apptk
