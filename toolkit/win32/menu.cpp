// Menu bars, menus and menu items: a native menu bar, and an accelerator
// table of the items' shortcuts, which the loop gives every key first, so
// that Ctrl+key wins over a focused text box.
#include "internal.h"
#include "keys.h"
#include "long_text.h"

#include <vector>

namespace apptk::win32 {
namespace {

// The virtual key of a shortcut, or 0.
WORD virtual_key(int code) {
  switch (int key = shortcut_key(code)) {
  case KEY_NONE:
    return 0;
  case KEY_BACKSPACE:
    return VK_BACK;
  case KEY_TAB:
    return VK_TAB;
  case KEY_ENTER:
    return VK_RETURN;
  case KEY_ESCAPE:
    return VK_ESCAPE;
  case KEY_DELETE:
    return VK_DELETE;
  default:
    if (key >= 'a' && key <= 'z')
      return static_cast<WORD>(key - 'a' + 'A');
    if (key >= '0' && key <= '9')
      return static_cast<WORD>(key);
    SHORT scan = VkKeyScanA(static_cast<char>(key)); // the key that types it
    return scan == -1 ? 0 : static_cast<WORD>(scan & 0xFF);
  }
}

// "Ctrl+Q" beside an item's name.
std::string shortcut_text(int code) {
  int key = shortcut_key(code);
  switch (key) {
  case KEY_NONE:
    return "";
  case KEY_BACKSPACE:
    return "\tCtrl+Backspace";
  case KEY_TAB:
    return "\tCtrl+Tab";
  case KEY_ENTER:
    return "\tCtrl+Enter";
  case KEY_ESCAPE:
    return "\tCtrl+Esc";
  case KEY_DELETE:
    return "\tCtrl+Del";
  }
  char ch = static_cast<char>(key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key);
  return std::string("\tCtrl+") + (ch == '&' ? "&&" : std::string(1, ch));
}

// The window's table, kept in the window record's accel_table as an index;
// the slots of released tables serve again.
std::vector<HACCEL> tables(1, nullptr);
std::vector<int32_t> free_tables;

void rebuild_accelerators(Control *window) {
  std::vector<ACCEL> entries;
  for (Control *menu = window->menu_bar->first_child; menu; menu = menu->next)
    for (Control *item = menu->first_child; item; item = item->next)
      if (WORD vk = virtual_key(item->key)) {
        WORD id = static_cast<WORD>(item->command);
        // With Shift too, as letters match either case.
        entries.push_back({FVIRTKEY | FCONTROL, vk, id});
        entries.push_back({FVIRTKEY | FCONTROL | FSHIFT, vk, id});
      }
  release_accelerators(window);
  if (entries.empty())
    return;
  HACCEL table = CreateAcceleratorTableA(entries.data(), static_cast<int>(entries.size()));
  if (!free_tables.empty()) {
    window->accel_table = free_tables.back();
    free_tables.pop_back();
    tables[window->accel_table] = table;
  } else {
    tables.push_back(table);
    window->accel_table = static_cast<int32_t>(tables.size() - 1);
  }
}

// The entry's position in its menu (or bar), counting every child record.
UINT position_of(Control *c) {
  UINT n = 0;
  for (Control *sibling = c->parent->first_child; sibling != c; sibling = sibling->next)
    ++n;
  return n;
}

std::string item_label(Control *item) {
  return shown_text(item) + shortcut_text(item->key);
}

} // namespace

void show_menu_entry(Control *c) {
  HMENU menu = static_cast<HMENU>(c->parent->widget);
  MENUITEMINFOA info = {};
  info.cbSize = sizeof info;
  info.fMask = MIIM_STRING | MIIM_STATE;
  std::string label = c->kind == KIND_MENU ? shown_text(c) : item_label(c);
  info.dwTypeData = const_cast<char *>(label.c_str());
  info.fState = c->disabled ? MFS_GRAYED : MFS_ENABLED;
  SetMenuItemInfoA(menu, position_of(c), TRUE, &info);
  Control *bar = c->kind == KIND_MENU ? c->parent : c->parent->parent;
  DrawMenuBar(hwnd_of(bar->parent));
}

HACCEL accelerators(Control *window) {
  return window->accel_table > 0 ? tables[window->accel_table] : nullptr;
}

void release_accelerators(Control *window) {
  if (window->accel_table > 0 && tables[window->accel_table]) {
    DestroyAcceleratorTable(tables[window->accel_table]);
    tables[window->accel_table] = nullptr;
    free_tables.push_back(window->accel_table);
  }
  window->accel_table = 0;
}

} // namespace apptk::win32

namespace apptk::win32 {

Menu *new_menu_bar(Control *window) {
  bool made;
  Control *c = menu_bar_record(window, made);
  if (!made)
    return c;
  HMENU bar = CreateMenu();
  c->widget = bar;
  set_menu_bar(window, bar); // the client area keeps its size below the bar
  return c;
}

Menu *new_menu(Menu *bar, const char *name) {
  Control *c = new_record(bar, KIND_MENU_BAR, KIND_MENU, name);
  if (!c)
    return nullptr;
  HMENU popup = CreatePopupMenu();
  c->widget = popup;
  AppendMenuA(static_cast<HMENU>(bar->widget), MF_POPUP | MF_STRING,
              reinterpret_cast<UINT_PTR>(popup), shown_text(c).c_str());
  DrawMenuBar(hwnd_of(bar->parent));
  return c;
}

Menu *new_menu_item(Menu *menu, const char *name, int key, MenuAction action) {
  Control *c = new_record(menu, KIND_MENU, KIND_MENU_ITEM, name, Rect{0, 0, 0, 0}, action);
  if (!c)
    return nullptr;
  c->key = unique_shortcut(c, key);
  c->command = command_id(c);
  std::string label = item_label(c);
  AppendMenuA(static_cast<HMENU>(menu->widget), MF_STRING, static_cast<UINT_PTR>(c->command),
              label.c_str());
  Control *window = menu->parent->parent;
  rebuild_accelerators(window);
  return c;
}

void add_menu_separator(Menu *menu) {
  if (!live_control(menu, KIND_MENU))
    return;
  if (new_control(menu->app, menu, KIND_SEPARATOR, ""))
    AppendMenuA(static_cast<HMENU>(menu->widget), MF_SEPARATOR, 0, nullptr);
}

} // namespace apptk::win32
