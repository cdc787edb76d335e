// probe geometry on Windows: where a standard window of the toolkit's puts
// its parts under Wine, which draws the frames itself: the client area's
// origin, the menu titles' centres and the close box (from the right edge),
// in pixels from the window's outer top-left corner, the X window's.
#include "app.h"

#include <cstdio>
#include <windows.h>

#include <commctrl.h>

namespace {

LRESULT hit(HWND hwnd, int x, int y) {
  return SendMessageA(hwnd, WM_NCHITTEST, 0, MAKELPARAM(x, y));
}

} // namespace

// A window without a menu bar holding a table and a set of tab pages: where
// its client area starts, the table's first row (from the table's top) and
// a row's height, and the middle of the second tab (from the set's corner).
void print_table_geometry(App *app) {
  Control *win = app_new_window(app, app_new_rect(0, 0, 300, 200), "Plain", APP_STANDARD_WINDOW);
  HWND hwnd = static_cast<HWND>(win->widget);
  RECT outer;
  GetWindowRect(hwnd, &outer);
  POINT origin = {0, 0};
  ClientToScreen(hwnd, &origin);
  std::printf("plain_client_x %ld\nplain_client_y %ld\n", origin.x - outer.left,
              origin.y - outer.top);
  Control *table = app_new_table(win, app_new_rect(0, 0, 300, 150), 5, 2, nullptr);
  HWND list = static_cast<HWND>(table->widget);
  RECT row, list_outer;
  ListView_GetItemRect(list, 0, &row, LVIR_BOUNDS);
  GetWindowRect(list, &list_outer);
  POINT list_origin = {0, 0};
  ClientToScreen(list, &list_origin);
  std::printf("table_first_row %ld\ntable_row_height %ld\n",
              list_origin.y - list_outer.top + row.top, row.bottom - row.top);
  Control *tabs = app_new_tabs(win, app_new_rect(0, 0, 300, 200));
  app_new_tab(tabs, "Data");
  app_new_tab(tabs, "Settings");
  RECT tab;
  TabCtrl_GetItemRect(static_cast<HWND>(tabs->widget), 1, &tab);
  std::printf("second_tab_x %ld\ntab_y %ld\n", (tab.left + tab.right) / 2,
              (tab.top + tab.bottom) / 2);
}

void print_frame_geometry(App *app, int titles, char **title) {
  print_table_geometry(app);
  Control *win = app_new_window(app, app_new_rect(0, 0, 200, 100), "Frame", APP_STANDARD_WINDOW);
  Menu *bar = app_new_menu_bar(win);
  for (int i = 0; i < titles; ++i)
    app_new_menu_item(app_new_menu(bar, title[i]), "Item", 'X', nullptr);
  HWND hwnd = static_cast<HWND>(win->widget);
  RECT outer;
  GetWindowRect(hwnd, &outer);
  POINT origin = {0, 0};
  ClientToScreen(hwnd, &origin);
  std::printf("client_x %ld\nclient_y %ld\n", origin.x - outer.left, origin.y - outer.top);
  for (int i = 0; i < titles; ++i) {
    RECT r;
    GetMenuItemRect(hwnd, GetMenu(hwnd), i, &r);
    std::printf("title_x %ld\n", (r.left + r.right) / 2 - outer.left);
    if (i == 0)
      std::printf("title_y %ld\n", (r.top + r.bottom) / 2 - outer.top);
  }
  // The close box: the points the frame reports as HTCLOSE, found from the
  // right along the caption's rows; its middle.
  for (int y = outer.top + 1; y < origin.y; ++y)
    for (int x = outer.right - 1; x > outer.left; --x)
      if (hit(hwnd, x, y) == HTCLOSE) {
        int left = x, bottom = y;
        while (hit(hwnd, left - 1, y) == HTCLOSE)
          --left;
        while (hit(hwnd, x, bottom + 1) == HTCLOSE)
          ++bottom;
        std::printf("close_from_right %ld\nclose_y %ld\n", outer.right - (left + x) / 2,
                    (y + bottom) / 2 - outer.top);
        return;
      }
}
