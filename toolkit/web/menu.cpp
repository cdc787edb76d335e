// Menu bars, menus, items and separators, shown in their window's element;
// the page sends a click on an item as "menu" and Ctrl plus a key as "key",
// which runs the item whose shortcut it is, as natively (before a text box
// could take the key: the page holds back the keys of its window's items).
#include "internal.h"
#include "keys.h"
#include "page_sync.h"

namespace apptk {
namespace web {

nlohmann::json menus_json(Control *window) {
  nlohmann::json menus = nlohmann::json::array();
  if (!window->menu_bar)
    return menus;
  for (Control *menu = window->menu_bar->first_child; menu; menu = menu->next) {
    nlohmann::json items = nlohmann::json::array();
    for (Control *item = menu->first_child; item; item = item->next) {
      if (item->kind == KIND_SEPARATOR) {
        items.push_back({{"kind", "SEPARATOR"}});
        continue;
      }
      const int key = shortcut_key(item->key);
      items.push_back({{"id", handle_of(item)},
                       {"kind", "MENU_ITEM"},
                       {"text", item->text ? item->text : ""},
                       {"enabled", !item->disabled},
                       {"key", key}});
    }
    menus.push_back({{"id", handle_of(menu)},
                     {"kind", "MENU"},
                     {"text", menu->text ? menu->text : ""},
                     {"enabled", !menu->disabled},
                     {"items", std::move(items)}});
  }
  return menus;
}

bool run_shortcut(Control *window, int key) {
  if (!window->menu_bar || key == KEY_NONE)
    return false;
  if (key >= 'A' && key <= 'Z')
    key += 'a' - 'A';
  for (Control *menu = window->menu_bar->first_child; menu; menu = menu->next)
    for (Control *item = menu->first_child; item; item = item->next)
      if (item->kind == KIND_MENU_ITEM && shortcut_key(item->key) == key && !item->disabled &&
          !menu->disabled) {
        run_action(item); // may delete everything: return at once
        return true;
      }
  return false;
}

void on_MENU_ITEM_message(Control *c, const nlohmann::json &m) {
  if (m["t"].get<std::string>() != "menu")
    return ignored(m, "a menu item takes \"menu\"");
  run_action(c);
}

Menu *new_menu_bar(Control *window) {
  Control *bar = headless::new_menu_bar(window);
  page_update(bar);
  return bar;
}

Menu *new_menu(Menu *bar, const char *name) {
  Control *menu = headless::new_menu(bar, name);
  page_update(menu);
  return menu;
}

Menu *new_menu_item(Menu *menu, const char *name, int key, MenuAction action) {
  Control *item = headless::new_menu_item(menu, name, key, action);
  page_update(item);
  return item;
}

void add_menu_separator(Menu *menu) {
  headless::add_menu_separator(menu);
  if (live_control(menu, KIND_MENU))
    page_update(menu);
}

} // namespace web
} // namespace apptk
