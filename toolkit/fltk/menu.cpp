// Menu bars, menus and menu items. The FLTK menu array is rebuilt from the
// records whenever a menu or item is added; shortcuts are run by the event
// filter before the focused widget sees the key (see loop.cpp).
#include "internal.h"
#include "keys.h"
#include "long_text.h"

#include <FL/Fl.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Window.H>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

namespace apptk::fltk {
namespace {

// The menu bar keeps the array FLTK reads and the labels it points into.
class MenuBar : public Fl_Menu_Bar {
public:
  MenuBar(int w) : Fl_Menu_Bar(0, 0, w, MENU_BAR_HEIGHT) {}
  std::vector<Fl_Menu_Item> items;
  std::vector<std::string> labels;
};

// Shortcut code to an FLTK key (a printable character is its own key code).
int key_of_code(int code) {
  switch (int key = shortcut_key(code)) {
  case KEY_BACKSPACE:
    return FL_BackSpace;
  case KEY_TAB:
    return FL_Tab;
  case KEY_ENTER:
    return FL_Enter;
  case KEY_ESCAPE:
    return FL_Escape;
  case KEY_DELETE:
    return FL_Delete;
  default:
    return key;
  }
}

void item_callback(Fl_Widget *, void *data) {
  run_action(static_cast<Control *>(data));
}

Fl_Menu_Item menu_entry(const char *label, int shortcut, Control *item, int flags) {
  Fl_Menu_Item m;
  std::memset(&m, 0, sizeof m);
  m.text = label;
  m.shortcut_ = shortcut;
  m.callback_ = item ? item_callback : nullptr;
  m.user_data_ = item;
  m.flags = flags;
  return m;
}

} // namespace

void rebuild_menu(Control *bar) {
  MenuBar *mb = static_cast<MenuBar *>(bar->widget);
  mb->labels.clear();
  for (Control *menu = bar->first_child; menu; menu = menu->next) {
    mb->labels.push_back(menu_label(menu->text));
    for (Control *item = menu->first_child; item; item = item->next)
      if (item->kind == KIND_MENU_ITEM)
        mb->labels.push_back(menu_label(item->text));
  }
  // labels is complete before any pointer into it is taken.
  std::vector<Fl_Menu_Item> items;
  size_t label = 0;
  for (Control *menu = bar->first_child; menu; menu = menu->next) {
    items.push_back(menu_entry(mb->labels[label++].c_str(), 0, nullptr,
                               FL_SUBMENU | (menu->disabled ? FL_MENU_INACTIVE : 0)));
    const size_t first = items.size();
    for (Control *item = menu->first_child; item; item = item->next) {
      if (item->kind == KIND_SEPARATOR) {
        // FLTK draws a divider below an item: none above the first.
        if (items.size() > first)
          items.back().flags |= FL_MENU_DIVIDER;
        continue;
      }
      int key = key_of_code(item->key);
      items.push_back(menu_entry(mb->labels[label++].c_str(), key ? FL_CTRL | key : 0, item,
                                 item->disabled ? FL_MENU_INACTIVE : 0));
    }
    items.push_back(menu_entry(nullptr, 0, nullptr, 0));
  }
  items.push_back(menu_entry(nullptr, 0, nullptr, 0));
  mb->items.swap(items);
  mb->menu(mb->items.data());
  mb->redraw();
}

bool run_shortcut(Control *window) {
  if (!window->menu_bar)
    return false;
  int state = Fl::event_state();
  if (!(state & FL_CTRL) || (state & (FL_ALT | FL_META)))
    return false;
  int key = Fl::event_key();
  if (key >= 'A' && key <= 'Z')
    key = std::tolower(key);
  for (Control *menu = window->menu_bar->first_child; menu; menu = menu->next)
    for (Control *item = menu->first_child; item; item = item->next)
      if (key_of_code(item->key) == key && key != 0 && !item->disabled && !menu->disabled &&
          item->kind == KIND_MENU_ITEM) {
        run_action(item); // may delete everything: return at once
        return true;
      }
  return false;
}

} // namespace apptk::fltk

namespace apptk::fltk {

Menu *new_menu_bar(Control *window) {
  bool made;
  Control *c = menu_bar_record(window, made);
  if (!made)
    return c;
  MenuBar *mb = new MenuBar(window->client.width);
  mb->user_data(c);
  c->widget = mb;
  static_cast<Fl_Window *>(window->widget)->add(mb);
  rebuild_menu(c);
  layout_window(window);
  return c;
}

Menu *new_menu(Menu *bar, const char *name) {
  Control *c = new_record(bar, KIND_MENU_BAR, KIND_MENU, name);
  if (c)
    rebuild_menu(bar);
  return c;
}

Menu *new_menu_item(Menu *menu, const char *name, int key, MenuAction action) {
  Control *c = new_record(menu, KIND_MENU, KIND_MENU_ITEM, name, Rect{0, 0, 0, 0}, action);
  if (!c)
    return nullptr;
  c->key = unique_shortcut(c, key);
  rebuild_menu(menu->parent);
  return c;
}

void add_menu_separator(Menu *menu) {
  if (!live_control(menu, KIND_MENU))
    return;
  if (new_control(menu->app, menu, KIND_SEPARATOR, ""))
    rebuild_menu(menu->parent);
}

} // namespace apptk::fltk
