// Choices: a drop-down list of lines (a COMBOBOX, CBS_DROPDOWNLIST). The
// window's procedure hands its notifications to choice_notified, which
// runs the action on the user's choice (CB_SETCURSEL sends none).
#include "changes.h"
#include "containers.h"
#include "internal.h"
#include "show_changes.h"

#include <cstring>
#include <string>

namespace apptk::win32 {


int choice_value(Control *choice) {
  const LRESULT line = SendMessageA(hwnd_of(choice), CB_GETCURSEL, 0, 0);
  return line == CB_ERR ? -1 : static_cast<int>(line);
}

void set_choice_value(Control *choice, int line) {
  if (line < 0 || choice_value(choice) == line)
    return;
  SendMessageA(hwnd_of(choice), CB_SETCURSEL, static_cast<WPARAM>(line), 0);
  show_change();
}

// The record's state holds the line chosen when the list dropped down.
void choice_notified(Control *choice, int code) {
  switch (code) {
  case CBN_DROPDOWN:
    choice->state = choice_value(choice);
    break;
  case CBN_SELCHANGE: // the arrow keys on the closed list choose at once
    if (!SendMessageA(hwnd_of(choice), CB_GETDROPPEDSTATE, 0, 0))
      run_action(choice);
    break;
  case CBN_CLOSEUP:
    if (choice_value(choice) != choice->state)
      run_action(choice);
    break;
  }
}

// Fetched into the record's text, replaced only when it differs.
const char *choice_text(Control *choice) {
  const int line = choice_value(choice);
  std::string text;
  if (line >= 0) {
    const LRESULT len = SendMessageA(hwnd_of(choice), CB_GETLBTEXTLEN, line, 0);
    if (len != CB_ERR) {
      text.resize(static_cast<std::size_t>(len) + 1);
      SendMessageA(hwnd_of(choice), CB_GETLBTEXT, line, reinterpret_cast<LPARAM>(&text[0]));
      text.resize(std::strlen(text.c_str()));
    }
  }
  if (text != choice->text)
    set_record_text(choice, text.c_str());
  return choice->text;
}


Control *new_choice(Control *window, Rect r, MenuAction action) {
  Control *c = new_window_control(window, KIND_CHOICE, r, "", action);
  if (!c || !child_window(c, window, "COMBOBOX", "", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST))
    return nullptr;
  layout_window(window);
  return c;
}

void add_choice_item(Control *choice, const char *text) {
  if (!live_control(choice, KIND_CHOICE))
    return;
  const char *line = text ? text : "";
  HWND hwnd = hwnd_of(choice);
  SendMessageA(hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
  if (choice_value(choice) < 0)
    SendMessageA(hwnd, CB_SETCURSEL, 0, 0);
  const int width = app_font_width(choice->font, line, static_cast<int>(std::strlen(line)));
  if (width > choice->extra) {
    choice->extra = width; // the widest line, for its natural size
    if (is_container(choice->parent))
      layout_window(window_of(choice));
  }
  show_change();
}

} // namespace apptk::win32
