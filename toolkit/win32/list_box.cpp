// List boxes: a child window of our own holding two SCROLLBAR controls and
// a list area that draws from the ListBoxState record every time, so edits
// of the record by the caller show after a redraw. The owner of the record
// is the list box's Control.
#include "internal.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace apptk::win32 {
namespace {

constexpr int INSET = 2;         // the list area's sunken frame
constexpr int H_LINE_PIXELS = 8; // one step of the horizontal arrows

// Changes waiting in a list box's toolkit_word: its bars' settings, and
// whether its area has been invalidated for them.
constexpr int32_t V_BAR_LATER = 1, H_BAR_LATER = 2, AREA_LATER = 4;

std::vector<Control *> waiting; // list boxes with changes waiting, in order

// The bar's settings from its record (position in value, maximum in state,
// page in extra): positions 0..max, the range 0..max+page-1.
void apply_scroll_bar(Control *bar) {
  SCROLLINFO si = {};
  si.cbSize = sizeof si;
  si.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
  si.nMin = 0;
  si.nMax = bar->state + bar->extra - 1;
  si.nPage = static_cast<UINT>(bar->extra);
  si.nPos = bar->value;
  SetScrollInfo(hwnd_of(bar), SB_CTL, &si, TRUE);
}

// Marks list's changes; the first one since the list box last showed its
// changes invalidates its area, so that any loop that paints shows them.
void later(Control *list, int32_t what) {
  ListBoxState *s = state_of(list);
  if (!s)
    return;
  if (!(s->toolkit_word & AREA_LATER)) {
    waiting.push_back(list);
    InvalidateRect(hwnd_of(s->list_area), nullptr, FALSE);
  }
  s->toolkit_word |= what | AREA_LATER;
}

// What waits for one list box, handed over now.
void show_changes(ListBoxState *s) {
  const int32_t what = s->toolkit_word;
  s->toolkit_word = 0;
  if (what & V_BAR_LATER)
    apply_scroll_bar(s->v_bar);
  if (what & H_BAR_LATER)
    apply_scroll_bar(s->h_bar);
}

Control *list_of(HWND area) {
  Control *c = control_of(area);
  return c ? c->parent : nullptr;
}

void paint(HWND hwnd, ListBoxState *s) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT r;
  GetClientRect(hwnd, &r);
  FillRect(dc, &r, GetSysColorBrush(COLOR_WINDOW));
  DrawEdge(dc, &r, EDGE_SUNKEN, BF_RECT);
  if (s) {
    RECT inner = {r.left + INSET, r.top + INSET, r.right - INSET, r.bottom - INSET};
    IntersectClipRect(dc, inner.left, inner.top, inner.right, inner.bottom);
    HGDIOBJ old = SelectObject(dc, hfont_of(s->owner->font));
    SetBkMode(dc, TRANSPARENT);
    const int lh = line_height(s);
    // A disabled list box draws greyed.
    const bool enabled = IsWindowEnabled(GetParent(hwnd));
    for (const ListRow &row : visible_rows(s, inner.bottom - inner.top)) {
      const int top = inner.top + row.y;
      if (row.selected) {
        RECT line = {inner.left, top, inner.right, top + lh};
        FillRect(dc, &line, GetSysColorBrush(enabled ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
        SetTextColor(dc, GetSysColor(enabled ? COLOR_HIGHLIGHTTEXT : COLOR_GRAYTEXT));
      } else {
        SetTextColor(dc, GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
      }
      const char *text = s->items[row.index];
      TextOutA(dc, inner.left + row.x, top, text, static_cast<int>(std::strlen(text)));
    }
    SelectObject(dc, old);
  }
  EndPaint(hwnd, &ps);
}

void changed(Control *list, ListBoxState *s) {
  InvalidateRect(hwnd_of(s->list_area), nullptr, FALSE);
  run_action(list);
}

// A scroll bar's new position for the user's action on it, from the
// position its record holds (the bar itself may not show it yet).
int scrolled(Control *bar, int code, int line, int page) {
  int pos = bar->value;
  switch (code) {
  case SB_LINEUP:
    pos -= line;
    break;
  case SB_LINEDOWN:
    pos += line;
    break;
  case SB_PAGEUP:
    pos -= std::max(page, 1);
    break;
  case SB_PAGEDOWN:
    pos += std::max(page, 1);
    break;
  case SB_THUMBTRACK:
  case SB_THUMBPOSITION: {
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_TRACKPOS;
    GetScrollInfo(hwnd_of(bar), SB_CTL, &si);
    pos = si.nTrackPos;
    break;
  }
  case SB_TOP:
    pos = 0;
    break;
  case SB_BOTTOM:
    pos = bar->state; // its maximum
    break;
  }
  return pos;
}

} // namespace

// The list box itself: the scroll bars report to it.
LRESULT CALLBACK list_box_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  Control *list = control_of(hwnd);
  ListBoxState *s = state_of(list);
  if (s && (msg == WM_VSCROLL || msg == WM_HSCROLL)) {
    HWND bar = reinterpret_cast<HWND>(lp);
    if (bar == hwnd_of(s->v_bar)) {
      scroll_list(s, scrolled(s->v_bar, LOWORD(wp), 1, s->v_page));
    } else if (bar == hwnd_of(s->h_bar)) {
      s->h_pos = std::clamp(scrolled(s->h_bar, LOWORD(wp), H_LINE_PIXELS, s->h_page), 0,
                            std::max(s->h_max, 0));
      change_scroll_bar(s->h_bar, s->h_pos, s->h_max, s->h_page);
    }
    InvalidateRect(hwnd_of(s->list_area), nullptr, FALSE);
    return 0;
  }
  return DefWindowProcA(hwnd, msg, wp, lp);
}

LRESULT CALLBACK list_area_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  Control *list = list_of(hwnd);
  ListBoxState *s = state_of(list);
  switch (msg) {
  case WM_ERASEBKGND:
    return 1; // painted whole in WM_PAINT
  case WM_PAINT:
    if (s)
      show_changes(s); // the bars, set as the lines they go with are drawn
    paint(hwnd, s);
    return 0;
  case WM_GETDLGCODE:
    return DLGC_WANTARROWS;
  }
  if (!s)
    return DefWindowProcA(hwnd, msg, wp, lp);
  switch (msg) {
  case WM_LBUTTONDOWN: {
    SetFocus(hwnd);
    int index = row_at(s, static_cast<short>(HIWORD(lp)) - INSET);
    if (index >= 0)
      s->owner->value = index;
    changed(list, s);
    return 0;
  }
  case WM_KEYDOWN:
    if (wp == VK_UP || wp == VK_DOWN) {
      if (move_selection(s, wp == VK_UP ? -1 : 1))
        changed(list, s);
      return 0;
    }
    break;
  case WM_MOUSEWHEEL:
    scroll_list(s, s->v_pos - WHEEL_LINES * GET_WHEEL_DELTA_WPARAM(wp) / WHEEL_DELTA);
    InvalidateRect(hwnd, nullptr, FALSE);
    return 0;
  }
  return DefWindowProcA(hwnd, msg, wp, lp);
}

namespace {

bool attach_windows(Control *list) {
  ListBoxState *s = static_cast<ListBoxState *>(list->data);
  Control *window = list->parent;
  HWND box = child_window(list, window, LIST_BOX_CLASS, "", WS_CLIPCHILDREN);
  if (!box)
    return false;
  HINSTANCE instance = GetModuleHandleA(nullptr);
  const struct {
    Control *c;
    const char *cls;
    DWORD style;
  } children[] = {{s->v_bar, "SCROLLBAR", SBS_VERT},
                  {s->h_bar, "SCROLLBAR", SBS_HORZ},
                  {s->list_area, LIST_AREA_CLASS, WS_TABSTOP}};
  for (const auto &child : children) {
    HWND hwnd = CreateWindowExA(0, child.cls, "", WS_CHILD | WS_VISIBLE | child.style, 0, 0, 1, 1,
                                box, nullptr, instance, nullptr);
    if (!hwnd)
      return false;
    bind(child.c, hwnd);
  }
  layout_window(window);
  return true;
}

} // namespace
} // namespace apptk::win32

namespace apptk::win32 {

void set_scroll_bar_later(Control *bar) {
  ListBoxState *s = state_of(bar->parent);
  if (s)
    later(bar->parent, bar == s->v_bar ? V_BAR_LATER : H_BAR_LATER);
}

void redraw_list_area_later(Control *area) {
  later(area->parent, AREA_LATER);
}

void show_list_box_changes() {
  if (waiting.empty())
    return;
  std::vector<Control *> now;
  now.swap(waiting);
  for (Control *list : now)
    if (ListBoxState *s = state_of(list)) // a list box deleted since is not live
      show_changes(s);
}

} // namespace apptk::win32

namespace apptk::win32 {

Control *new_list_box(Control *window, Rect r, char **items, MenuAction action) {
  return new_list_box_records(window, r, items, action, attach_windows);
}

} // namespace apptk::win32
