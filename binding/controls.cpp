// Windows, menus, menu items, text boxes and buttons: one toolkit call each,
// with the converted texts freed right after it (the toolkit copies them).
#include "appwrap.h"

#include "application.h"
#include "handles.h"
#include "text.h"

#include <cstdlib>

using namespace appwrap;

// A window has no parent handle to check, so the application itself is checked, and first:
// app_new_window is given gapp, which must exist and not have ended.
fint FORTRAN_ENTRY(new_window)(const fint *rect, const char *title, const fint *style,
                               ftnlen title_len) {
  need_running_app(entries::new_window);
  char *text = _stringF2C(title, title_len);
  Control *window = app_new_window(gapp, rect_of(rect, entries::new_window), text, *style);
  std::free(text);
  return handle_made(window, entries::new_window);
}

void FORTRAN_ENTRY(show_window)(const fint *window) {
  // The handle is checked before the application, so a bad handle is reported even when the
  // application has also ended.
  Control *w = checked(window, entries::show_window, WINDOW);
  need_running_app(entries::show_window);
  app_show_window(w);
}

fint FORTRAN_ENTRY(new_menu_bar)(const fint *window) {
  return handle_made(app_new_menu_bar(checked(window, entries::new_menu_bar, WINDOW)),
                     entries::new_menu_bar);
}

// Menus hang from a MENU_BAR handle, while new_menu_item and add_menu_separator want the MENU
// handle returned here.
fint FORTRAN_ENTRY(new_menu)(const fint *bar, const char *name, ftnlen name_len) {
  Menu *parent = checked(bar, entries::new_menu, MENU_BAR);
  char *text = _stringF2C(name, name_len);
  Menu *menu = app_new_menu(parent, text);
  std::free(text);
  return handle_made(menu, entries::new_menu);
}

// The two text lengths follow all the other arguments, in the order of their texts, as Fortran
// compilers pass them; a new text argument needs its length added at the end too.
fint FORTRAN_ENTRY(new_menu_item)(const fint *menu, const char *name, const char *key,
                                  const void *hook, ftnlen name_len, ftnlen key_len) {
  Menu *parent = checked(menu, entries::new_menu_item, MENU);
  char *text = _stringF2C(name, name_len);
  MenuAction action = get_hook(hook, entries::new_menu_item);
  // The first character, 128..255 arriving as -128..-1; a blank or empty key
  // field gives no shortcut (code 0), not Ctrl+Space.
  int shortcut = key_len > 0 && key[0] != ' ' ? static_cast<signed char>(key[0]) : 0;
  // A key of "S" arrives as 83, and the byte 233 as -23; the signed cast makes this the same on
  // machines where plain char is unsigned.
  Menu *item = app_new_menu_item(parent, text, shortcut, action);
  std::free(text);
  return handle_made(item, entries::new_menu_item);
}

fint FORTRAN_ENTRY(new_text_box)(const fint *window, const fint *rect, const char *text,
                                 ftnlen text_len) {
  Control *parent = checked(window, entries::new_text_box, PARENT);
  char *converted = _stringF2C(text, text_len);
  Control *box = app_new_text_box(parent, rect_of(rect, entries::new_text_box), converted);
  std::free(converted);
  return handle_made(box, entries::new_text_box);
}

// A Fortran character function: the caller supplies the result's buffer and its length ahead of
// the declared argument.
void FORTRAN_ENTRY(get_control_text)(char *result, ftnlen result_len, const fint *control) {
  // The control's text stays the toolkit's: copied, never freed.
  _stringC2F(result, app_get_control_text(checked(control, entries::get_control_text, READS_TEXT)),
             result_len);
}

// The C form of get_control_text, without a copy: the pointer stays the toolkit's, and a null text
// becomes an empty string, so callers need no null test.
const char *appwrap_control_text(const fint *control) {
  const char *text = app_get_control_text(checked(control, entries::get_control_text, READS_TEXT));
  return text != nullptr ? text : "";
}

fint FORTRAN_ENTRY(new_button)(const fint *window, const fint *rect, const char *label,
                               const void *hook, ftnlen label_len) {
  Control *parent = checked(window, entries::new_button, PARENT);
  char *text = _stringF2C(label, label_len);
  // A bad hook ends the process here, as a bad rectangle does on the next line, so the label not
  // yet freed needs no cleanup. With hook 0, a click records the button's handle, which wait_event
  // or check_event then returns.
  MenuAction action = get_hook(hook, entries::new_button);
  Control *button = app_new_button(parent, rect_of(rect, entries::new_button), text, action);
  std::free(text);
  return handle_made(button, entries::new_button);
}
