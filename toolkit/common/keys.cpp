/*
 * Turns menu shortcut codes into keys and refuses a key that another item of the same menu bar
 * already holds. Clashes are found by key, not by code, so 17, 81 and 113 collide because
 * shortcut_key makes 'q' of each. The later item is reported through key_name and gets code 0.
 */
#include "keys.h"

#include "report.h"

#include <cctype>
#include <string>

namespace apptk {

int shortcut_key(int code) {
  if (code < 1 || code > 127)
    return KEY_NONE;
  // These cases come before the range tests, which would otherwise take 8 for 'h' and 13 for 'm'.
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

namespace {

// How the warning names a key: Ctrl+Q, Ctrl+Enter.
std::string key_name(int key) {
  switch (key) {
  case KEY_BACKSPACE:
    return "Ctrl+Backspace";
  case KEY_TAB:
    return "Ctrl+Tab";
  case KEY_ENTER:
    return "Ctrl+Enter";
  case KEY_ESCAPE:
    return "Ctrl+Escape";
  case KEY_DELETE:
    return "Ctrl+Delete";
  case ' ':
    return "Ctrl+Space";
  default:
    return std::string("Ctrl+") + static_cast<char>(std::toupper(key));
  }
}

} // namespace

int unique_shortcut(const Control *item, int code) {
  const int key = shortcut_key(code);
  if (key == KEY_NONE)
    return code;
  // The search covers the items of each menu in the bar. Items without a shortcut give KEY_NONE,
  // which cannot match here.
  const Control *bar = item->parent->parent;
  for (const Control *menu = bar->first_child; menu; menu = menu->next)
    for (const Control *other = menu->first_child; other; other = other->next)
      if (other != item && other->kind == KIND_MENU_ITEM && shortcut_key(other->key) == key) {
        report("app_new_menu_item",
               "%s is already the shortcut of the item \"%.60s\": the item \"%.60s\" gets no "
               "shortcut",
               key_name(key).c_str(), other->text, item->text);
        return 0;
      }
  return code;
}

} // namespace apptk
