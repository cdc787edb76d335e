// Tab pages: a tab control (WC_TABCONTROL) under which the controls of every
// page are children of the window itself, shown while their page is chosen
// and hidden otherwise, so the window's procedure handles them as any
// other. A page's record has the window's handle as its widget, as a row's.
#include "containers.h"
#include "internal.h"
#include "show_changes.h"

#include <algorithm>
#include <commctrl.h>

namespace apptk {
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

} // namespace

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

} // namespace apptk

using namespace apptk;

Control *app_new_tabs(Control *parent, Rect r) {
  Control *c = new_window_control(parent, KIND_TABS, r, "", nullptr);
  if (!c || !child_window(c, parent, WC_TABCONTROLA, "", WS_TABSTOP | WS_CLIPSIBLINGS))
    return nullptr;
  layout_window(parent);
  return c;
}

Control *app_new_tab(Control *tabs, const char *label) {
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
