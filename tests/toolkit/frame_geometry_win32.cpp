// probe geometry on Windows: where a standard window of the toolkit's puts
// its parts under Wine, which draws the frames itself: the client area's
// origin, the menu titles' centres and the close box (from the right edge),
// in pixels from the window's outer top-left corner, the X window's.
#include "app.h"

#include <cstdio>
#include <windows.h>

namespace {

LRESULT hit(HWND hwnd, int x, int y) {
  return SendMessageA(hwnd, WM_NCHITTEST, 0, MAKELPARAM(x, y));
}

} // namespace

void print_frame_geometry(App *app, int titles, char **title) {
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
