// Windows: the title, a native menu bar above the client area (outside it,
// as Win32 draws it), a client area that grows to hold every control, and
// the style flags:
//   APP_CENTERED   centred on the work area when shown; x, y ignored
//   APP_TITLEBAR   a caption (WS_CAPTION) showing the title
//   APP_BORDER     a thin frame (WS_BORDER); with neither of the two: a bare popup
//   APP_CLOSEBOX   the close box and Alt+F4 (WS_SYSMENU) close the window, or
//                  run the close action once one is set; without it a close
//                  request is ignored
//   APP_MINIMIZE   the minimise box (WS_MINIMIZEBOX)
//   APP_MAXIMIZE   the maximise box (WS_MAXIMIZEBOX), with APP_RESIZABLE only
//   APP_RESIZABLE  a sizing frame (WS_THICKFRAME)
// x and y place the window's outer top-left corner.
#include "backend.h"
#include "containers.h"
#include "internal.h"
#include "layout.h"
#include "list_area.h"
#include "long_text.h"
#include "tables.h"

#include <commctrl.h>

#include <algorithm>

namespace apptk::win32 {
namespace {

bool laying_out = false; // layout_window is sizing a window, not the user

DWORD style_of(long flags) {
  DWORD style = WS_CLIPCHILDREN;
  if (flags & APP_TITLEBAR)
    style |= WS_CAPTION;
  else if (flags & APP_BORDER)
    style |= WS_BORDER;
  else
    style |= WS_POPUP;
  // The caption's boxes come with the system menu, the close box always.
  if ((flags & APP_TITLEBAR) && (flags & (APP_CLOSEBOX | APP_MINIMIZE | APP_MAXIMIZE)))
    style |= WS_SYSMENU;
  if (flags & APP_MINIMIZE)
    style |= WS_MINIMIZEBOX;
  if (flags & APP_RESIZABLE) {
    style |= WS_THICKFRAME;
    if (flags & APP_MAXIMIZE)
      style |= WS_MAXIMIZEBOX;
  }
  return style;
}

// A close request (the close box, Alt+F4, the window manager's close).
void close_request(Control *c) {
  if (!(c->flags & APP_CLOSEBOX))
    return;
  if (c->on_close)
    run_action(c); // the program decides
  else
    close_window(c);
}

} // namespace

void hide_window(Control *c) {
  ShowWindow(hwnd_of(c), SW_HIDE);
}

// Destroyed at once, even inside an action: the action's caller touches no
// record afterwards. The window takes its children and menus with it.
void destroy_window(Control *c) {
  HWND hwnd = hwnd_of(c);
  if (!hwnd)
    return;
  if (Control *bar = c->menu_bar)
    for (Control *menu = bar->first_child; menu; menu = menu->next)
      for (Control *item = menu->first_child; item; item = item->next)
        if (item->kind == KIND_MENU_ITEM)
          release_command_id(item->command);
  SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
  release_accelerators(c);
  c->widget = nullptr;
  DestroyWindow(hwnd);
}

LRESULT CALLBACK window_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  Control *c = control_of(hwnd);
  if (!c)
    return DefWindowProcA(hwnd, msg, wp, lp);
  switch (msg) {
  case WM_COMMAND:
    if (lp == 0) { // a menu item (0) or its accelerator (1), unless disabled
      Control *item = command_control(LOWORD(wp));
      if (item && !item->disabled && !item->parent->disabled)
        run_action(item);
    } else if (HIWORD(wp) == BN_CLICKED) { // a button, or a check box toggled
      Control *button = control_of(reinterpret_cast<HWND>(lp));
      if (button && (button->kind == KIND_BUTTON || button->kind == KIND_CHECK_BOX))
        run_action(button);
      else if (button && button->kind == KIND_RADIO_BUTTON)
        radio_clicked(button);
    } else if (Control *choice = control_of(reinterpret_cast<HWND>(lp));
               choice && choice->kind == KIND_CHOICE) {
      choice_notified(choice, HIWORD(wp));
    }
    return 0;
  case WM_NOTIFY: { // a table's cells and edits, a page chosen by its tab
    const NMHDR *n = reinterpret_cast<const NMHDR *>(lp);
    LRESULT result = 0;
    if (table_notify(n, result) || tabs_notify(n))
      return result;
    break;
  }
  case WM_HSCROLL: { // a slider, once the user has moved it; a live one at each new position
    Control *slider = control_of(reinterpret_cast<HWND>(lp));
    if (slider && slider->kind == KIND_SLIDER)
      slider_moved(slider, LOWORD(wp));
    return 0;
  }
  case WM_SYSCOMMAND:
    if ((wp & 0xFFF0) == SC_CLOSE && !(c->flags & APP_CLOSEBOX))
      return 0;
    break;
  case WM_CLOSE:
    close_request(c);
    return 0; // destroyed, if closed, once the message has been handled
  case WM_SIZE:
    // The user's size becomes the window's own, so a later layout keeps
    // it; the controls stay where they are.
    if (!laying_out && wp != SIZE_MINIMIZED &&
        (LOWORD(lp) != c->client.width || HIWORD(lp) != c->client.height)) {
      c->area.width = c->client.width = LOWORD(lp);
      c->area.height = c->client.height = std::max<int>(HIWORD(lp), 1);
      if (place_containers(c).width > 0) // rows and columns follow the new size
        layout_window(c);
    }
    return 0;
  case WM_GETMINMAXINFO: {
    // A window with rows and columns is never smaller than its content.
    const Size least = place_containers(c);
    if (least.width > 0) {
      RECT outer = {0, 0, least.width, least.height};
      AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtrA(hwnd, GWL_STYLE)),
                         c->menu_bar != nullptr, 0);
      auto *info = reinterpret_cast<MINMAXINFO *>(lp);
      info->ptMinTrackSize.x = outer.right - outer.left;
      info->ptMinTrackSize.y = outer.bottom - outer.top;
      return 0;
    }
    break;
  }
  }
  return DefWindowProcA(hwnd, msg, wp, lp);
}

void set_menu_bar(Control *window, HMENU bar) {
  laying_out = true; // the client area shrinks below the bar until the layout
  SetMenu(hwnd_of(window), bar);
  laying_out = false;
  layout_window(window);
}

bool any_window_shown(App *app) {
  for (Control *w = app->first_window; w; w = w->next)
    if (w->widget && IsWindowVisible(hwnd_of(w)))
      return true;
  return false;
}

HWND dialog_owner(App *app) {
  for (Control *w = app->first_window; w; w = w->next)
    if (w->widget && IsWindowVisible(hwnd_of(w)))
      return hwnd_of(w);
  return nullptr;
}

void layout_window(Control *window) {
  window = window_of(window);
  HWND hwnd = hwnd_of(window);
  const Size least = place_containers(window);
  for_each_placed(window, [](Control *c) {
    const Rect r = window_rect(c);
    RECT now;
    HWND child = hwnd_of(c);
    GetWindowRect(child, &now);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT *>(&now), 2);
    // A drop-down list's window holds its list too, below the field.
    const int list = c->kind == KIND_CHOICE ? 200 : 0;
    const int width = std::max(r.width, 0), height = std::max(r.height, 0) + list;
    const bool moved = now.left != r.x || now.top != r.y || now.right - now.left != width ||
                       now.bottom - now.top != height;
    MoveWindow(child, r.x, r.y, width, height, TRUE);
    if (!moved || !is_container(c->parent))
      return;
    // A picture drawn to the area's size: all of it again, not only the
    // part a larger area uncovers.
    if (c->kind == KIND_DRAWING)
      InvalidateRect(child, nullptr, FALSE);
    if (c->kind == KIND_LIST_BOX)
      lay_out_list_box(c);
    // A text is cut to its control's width: cut again at the new one.
    if (c->kind == KIND_LABEL || c->kind == KIND_BUTTON || c->kind == KIND_CHECK_BOX ||
        c->kind == KIND_RADIO_BUTTON)
      SetWindowTextA(child, shown_text(c).c_str());
  });
  show_tab_pages(window);
  window->client = containers_client_area(window, 0, least);
  RECT outer = {0, 0, window->client.width, window->client.height};
  AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtrA(hwnd, GWL_STYLE)),
                     window->menu_bar != nullptr, 0);
  laying_out = true;
  SetWindowPos(hwnd, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  laying_out = false;
}

} // namespace apptk::win32

namespace apptk::win32 {

Control *new_window(App *app, Rect r, const char *title, long flags) {
  Control *c = new_window_record(app, r, title, flags);
  if (!c)
    return nullptr;
  HWND hwnd = CreateWindowExA(0, WINDOW_CLASS, shown_text(c).c_str(), style_of(flags), r.x, r.y, 1,
                              1, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (!hwnd)
    return nullptr;
  bind(c, hwnd);
  if (!(flags & APP_CLOSEBOX))
    EnableMenuItem(GetSystemMenu(hwnd, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
  layout_window(c);
  return c;
}

void show_window(Control *window) {
  if (!live_control(window, KIND_WINDOW) || window->app->ended)
    return;
  HWND hwnd = hwnd_of(window);
  if (window->flags & APP_CENTERED) {
    RECT work, outer;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    GetWindowRect(hwnd, &outer);
    int w = outer.right - outer.left, h = outer.bottom - outer.top;
    SetWindowPos(hwnd, nullptr, work.left + (work.right - work.left - w) / 2,
                 work.top + (work.bottom - work.top - h) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  }
  ShowWindow(hwnd, SW_SHOW);
  UpdateWindow(hwnd);
}

} // namespace apptk::win32
