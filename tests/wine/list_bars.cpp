// The Windows list box hands its scroll bars' settings to Win32 when its
// area is next painted, the program next waits, or a change is next shown
// at once, not at every append: the bars are read back with GetScrollInfo
// after CHECK_EVENT, after an append a frame after a run of them, and
// after an append while the area is painted by a loop that is not ours
// (a modal one's stand-in: UpdateWindow). Prints one line a check; exit 1
// when one fails.
#include "app.h"
#include "appwrap.h"

#include <windows.h>

#include <cstdint>
#include <cstdio>

namespace {

int failures = 0;

SCROLLINFO shown(Control *bar) {
  SCROLLINFO si = {};
  si.cbSize = sizeof si;
  si.fMask = SIF_ALL;
  GetScrollInfo(static_cast<HWND>(bar->widget), SB_CTL, &si);
  return si;
}

// The bar shows the record's figures: positions 0..max, page as given.
void expect_bar(const char *when, Control *bar, int pos, int max, int page) {
  const SCROLLINFO si = shown(bar);
  const bool ok = si.nPos == pos && si.nMax == max + page - 1 && static_cast<int>(si.nPage) == page;
  std::printf("%s %s: pos %d max %d page %u (record: pos %d max %d page %d)\n", ok ? "ok" : "FAIL",
              when, si.nPos, si.nMax, si.nPage, pos, max + page - 1, page);
  failures += !ok;
}

void append(int32_t list, int n) {
  for (int i = 0; i < n; ++i)
    add_list_box_item__(&list, "a line of the list", 18);
}

} // namespace

int main() {
  new_app__();
  const int32_t rect[4] = {10, 10, 300, 200}, style = APP_STANDARD_WINDOW, no_action = -1;
  int32_t window = new_window__(rect, "list bars", &style, 9);
  const int32_t list_rect[4] = {5, 5, 200, 100};
  const int32_t list = new_list_box__(&window, list_rect, "first", &no_action, 5);
  show_window__(&window);
  check_event__();
  ListBoxState *s = static_cast<ListBoxState *>(reinterpret_cast<Control *>(list)->data);
  expect_bar("shown", s->v_bar, s->v_pos, s->v_max, s->v_page);

  append(list, 50);
  check_event__();
  expect_bar("after CHECK_EVENT", s->v_bar, s->v_pos, s->v_max, s->v_page);

  // Appends shown at once without a wait: one more, a frame after a run of
  // them, hands the bar its figures while the program goes on computing.
  // (A drawing longer than a frame is followed by nine times its length
  // without another: the pause outlasts that on a loaded machine too.)
  append(list, 50);
  Sleep(300);
  append(list, 1);
  expect_bar("appended, not waited", s->v_bar, s->v_pos, s->v_max, s->v_page);

  append(list, 10);
  UpdateWindow(static_cast<HWND>(s->list_area->widget)); // paints the area, no loop of ours
  expect_bar("after the area was painted", s->v_bar, s->v_pos, s->v_max, s->v_page);
  del_app__();
  return failures ? 1 : 0;
}
