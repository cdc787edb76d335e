// Operations on any control: text, area, scroll bar settings, redraw.
#include "internal.h"
#include "show_changes.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace apptk::win32 {

// A text box's text is fetched into its record's copy, which is replaced
// only when the text has changed: valid until the text box changes.
char *get_control_text(Control *c) {
  if (!live_control(c))
    return nullptr;
  if (c->kind == KIND_TEXT_BOX && c->widget) {
    HWND hwnd = hwnd_of(c);
    int len = GetWindowTextLengthA(hwnd);
    char *text = static_cast<char *>(std::malloc(len + 1));
    if (!text)
      return c->text;
    GetWindowTextA(hwnd, text, len + 1);
    text[len] = '\0';
    if (std::strcmp(text, c->text) == 0) {
      std::free(text);
    } else {
      std::free(c->text);
      c->text = text;
    }
  }
  if (c->kind == KIND_CHOICE)
    return const_cast<char *>(choice_text(c));
  if (c->kind == KIND_TEXT_VIEW)
    return const_cast<char *>(text_view_text(c));
  return c->text;
}

void set_control_area(Control *c, Rect r) {
  if (!live_control(c))
    return;
  c->area = r;
  switch (c->kind) {
  case KIND_WINDOW:
    SetWindowPos(hwnd_of(c), nullptr, r.x, r.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    layout_window(c);
    return;
  case KIND_SCROLL_BAR:
  case KIND_LIST_AREA: {
    // Relative to the list box's top-left corner: the list box is their
    // parent window. Appends mostly repeat the place: leave it alone then.
    HWND hwnd = hwnd_of(c);
    RECT now;
    GetWindowRect(hwnd, &now);
    MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT *>(&now), 2);
    const int width = std::max(r.width, 0), height = std::max(r.height, 0);
    if (now.left == r.x && now.top == r.y && now.right - now.left == width &&
        now.bottom - now.top == height)
      return;
    MoveWindow(hwnd, r.x, r.y, width, height, TRUE);
    return;
  }
  case KIND_MENU_BAR:
  case KIND_MENU:
  case KIND_MENU_ITEM:
    return;
  default:
    if (Control *window = window_of(c))
      layout_window(window);
  }
}

void change_scroll_bar(Control *bar, int pos, int max, int page) {
  if (!live_control(bar, KIND_SCROLL_BAR))
    return;
  // Positions 0..max: the bar's range is 0..max+page-1 with that page. A
  // page of 0 or less still shows a thumb of one unit. Appends mostly
  // repeat the settings: leave the bar alone then.
  int window = page;
  if (!scroll_bar_update(bar, bar->value, pos, max, window))
    return;
  bar->value = pos; // the bar's own position
  set_scroll_bar_later(bar);
  show_change();
}

void redraw_control(Control *c) {
  if (!live_control(c) || !c->widget || c->kind == KIND_MENU_BAR || c->kind == KIND_MENU ||
      c->kind == KIND_MENU_ITEM)
    return;
  if (c->kind == KIND_LIST_AREA)
    redraw_list_area_later(c);
  else
    InvalidateRect(hwnd_of(c), nullptr, TRUE);
  show_change();
}

} // namespace apptk::win32
