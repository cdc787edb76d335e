// Tab pages: a tab control (WC_TABCONTROL) under which the controls of every
// page are children of the window itself, shown while their page is chosen
// and hidden otherwise, so the window's procedure handles them as any
// other. A page's record has the window's handle as its widget, as a row's.
// Ctrl+Tab and Ctrl+Shift+Tab (given by the loop) show the next and the
// previous page of the set holding the focus, else of the window's first.
#include "containers.h"
#include "internal.h"
#include "show_changes.h"

#include <algorithm>
#include <commctrl.h>

namespace apptk::win32 {
namespace {

int page_count(Control *tabs) {
  return static_cast<int>(TabCtrl_GetItemCount(hwnd_of(tabs)));
}

void show_pages(Control *tabs) {
  const int shown = TabCtrl_GetCurSel(hwnd_of(tabs));
  int i = 0;
  for (Control *page = tabs->first_child; page; page = page->next, ++i)
    for_each_placed(page,
                    [&](Control *c) { ShowWindow(hwnd_of(c), i == shown ? SW_SHOWNA : SW_HIDE); });
  // The tabs lie under their pages' controls.
  SetWindowPos(hwnd_of(tabs), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// The set of pages that holds c, or null.
Control *tabs_holding(Control *c) {
  for (; c && c->kind != KIND_WINDOW; c = c->parent)
    if (c->kind == KIND_TABS)
      return c;
  return nullptr;
}

} // namespace

bool tabs_key(Control *window, HWND focus, bool back) {
  Control *tabs = tabs_holding(control_of(focus));
  if (!tabs) // else the window's first set
    for_each_placed(window, [&](Control *c) {
      if (!tabs && c->kind == KIND_TABS)
        tabs = c;
    });
  const int count = tabs ? page_count(tabs) : 0;
  if (count == 0)
    return false;
  TabCtrl_SetCurSel(hwnd_of(tabs), (backend_tabs_value(tabs) + (back ? count - 1 : 1)) % count);
  show_pages(tabs);
  SetFocus(hwnd_of(tabs)); // a control of the page left may have had it
  return true;
}

bool tabs_notify(const NMHDR *n) {
  Control *tabs = control_of(n->hwndFrom);
  if (!tabs || tabs->kind != KIND_TABS || n->code != TCN_SELCHANGE)
    return false;
  show_pages(tabs); // a page change records nothing
  return true;
}

void show_tab_pages(Control *window) {
  for_each_placed(window, [](Control *c) {
    if (c->kind == KIND_TABS)
      show_pages(c);
  });
}

int backend_tabs_value(Control *tabs) {
  return page_count(tabs) > 0 ? static_cast<int>(TabCtrl_GetCurSel(hwnd_of(tabs))) : -1;
}

void backend_set_tabs_value(Control *tabs, int index) {
  const int count = page_count(tabs);
  if (count == 0 || backend_tabs_value(tabs) == std::clamp(index, 0, count - 1))
    return;
  TabCtrl_SetCurSel(hwnd_of(tabs), std::clamp(index, 0, count - 1));
  show_pages(tabs);
  show_change();
}

} // namespace apptk::win32

namespace apptk::win32 {

Control *new_tabs(Control *parent, Rect r) {
  Control *c = new_window_control(parent, KIND_TABS, r, "", nullptr);
  if (!c || !child_window(c, parent, WC_TABCONTROLA, "", WS_TABSTOP | WS_CLIPSIBLINGS))
    return nullptr;
  layout_window(parent);
  return c;
}

Control *new_tab(Control *tabs, const char *label) {
  Control *page = new_record(tabs, KIND_TABS, KIND_TAB_PAGE, label);
  if (!page)
    return nullptr;
  page->font = tabs->font;
  page->widget = window_of(tabs)->widget;
  const std::string text = doubled_ampersands(page->text);
  TCITEMA item = {};
  item.mask = TCIF_TEXT;
  item.pszText = const_cast<char *>(text.c_str());
  TabCtrl_InsertItem(hwnd_of(tabs), page_count(tabs), &item);
  layout_window(tabs);
  return page;
}

} // namespace apptk::win32
