// Menu bars, menus and menu items: the records (their texts, shortcuts and
// whether enabled) are all there is; no key ever reaches a shortcut.
#include "internal.h"
#include "keys.h"

namespace apptk::headless {

Menu *new_menu_bar(Control *window) {
  bool made;
  Control *c = menu_bar_record(window, made);
  if (!made)
    return c;
  if (!attach_widgetless(c))
    return nullptr;
  layout_window(window);
  return c;
}

Menu *new_menu(Menu *bar, const char *name) {
  return new_record(bar, KIND_MENU_BAR, KIND_MENU, name);
}

Menu *new_menu_item(Menu *menu, const char *name, int key, MenuAction action) {
  Control *c = new_record(menu, KIND_MENU, KIND_MENU_ITEM, name, Rect{0, 0, 0, 0}, action);
  if (c)
    c->key = unique_shortcut(c, key);
  return c;
}

void add_menu_separator(Menu *menu) {
  if (live_control(menu, KIND_MENU))
    new_control(menu->app, menu, KIND_SEPARATOR, "");
}

} // namespace apptk::headless
