// Texts handed to Win32 cut to what can show: Wine creates no window whose
// text is some hundred thousand characters long.
#ifndef APPTK_WIN32_LONG_TEXT_H
#define APPTK_WIN32_LONG_TEXT_H

#include "records.h"

#include <string>

namespace apptk::win32 {

// The text of control c's window or menu entry as it shows it: each line up
// to twice the control's width as written, a longer one cut just past that
// width (a menu's title: cut at the menu bar's width; a window's title, an
// item's label: cut so that the title bar or the menu is no wider than the
// screen); '&' doubled where it would mark a mnemonic. A text box keeps its
// whole text.
std::string shown_text(const Control *c);

} // namespace apptk::win32

#endif
