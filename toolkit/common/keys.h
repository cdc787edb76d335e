// Shortcut codes: the code a menu item is given (1 to 127) names the key
// that, with Ctrl, runs it. The description here is the same for every
// backend; each backend turns it into its own key code.
#ifndef APPTK_KEYS_H
#define APPTK_KEYS_H

#include "records.h"

namespace apptk {

// A key with no printable character; any other key is its character.
enum SpecialKey { KEY_NONE = 0, KEY_BACKSPACE = 0x100, KEY_TAB, KEY_ENTER, KEY_ESCAPE, KEY_DELETE };

// Shortcut code 1..127 to its key: a printable character (32..126) stands
// for the key that types it, letters in lower case; 8, 9, 13, 27 and 127
// are the keys that send those codes; the other control codes the key that
// Ctrl turns into them (1..26: a..z; 28..31: \ ] ^ _). Other codes: KEY_NONE.
int shortcut_key(int code);

// The shortcut code that menu item `item` (already among its menu's items)
// keeps: code, or 0 when another item of the same menu bar has the same
// key, which would be run first. A taken key is one warning line on
// standard error; the program goes on.
int unique_shortcut(const Control *item, int code);

} // namespace apptk

#endif
