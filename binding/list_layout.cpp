#include "list_layout.h"

#include "text.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace appwrap {
namespace {

constexpr int bar = 16;            // thickness of the scroll bars
constexpr int page_allowance = 24; // BOX_BORDER (16) plus 8

// What one list box looked like when update_list_box last left it, and how
// far its items have been measured.
struct ListMemo {
  const Control *list;
  char **items;
  std::int32_t count;
  AppFont *font;
  std::int32_t v_max, v_page, h_max, h_page;
  std::int32_t measured; // entries 0..measured-1 are non-null and measured
  std::int32_t widest;   // widest of those, 0 for none
};

ListMemo *memos = nullptr; // one per list box laid out, malloc'd
std::size_t memo_count = 0;

ListMemo *find_memo(const Control *L) {
  for (std::size_t i = 0; i < memo_count; ++i)
    if (memos[i].list == L)
      return &memos[i];
  return nullptr;
}

ListMemo &memo_for(const Control *L) {
  if (ListMemo *m = find_memo(L))
    return *m;
  void *grown = std::realloc(memos, (memo_count + 1) * sizeof(ListMemo));
  if (grown == nullptr)
    out_of_memory("laying out a list box");
  memos = static_cast<ListMemo *>(grown);
  ListMemo &m = memos[memo_count++];
  m = ListMemo{L, nullptr, 0, nullptr, 0, 0, 0, 0, 0, 0};
  m.measured = -1; // nothing trusted yet
  return m;
}

bool trusted(const ListMemo &m, const ListBoxState &S, const AppFont *font) {
  return m.measured >= 0 && m.items == S.items && m.count == S.count && m.font == font &&
         m.v_max == S.v_max && m.v_page == S.v_page && m.h_max == S.h_max && m.h_page == S.h_page;
}

} // namespace

void update_list_box(Control *L) {
  ListBoxState &S = *static_cast<ListBoxState *>(L->data);
  const Rect area = app_get_control_area(L);
  const int W = area.width, H = area.height;
  AppFont *font = S.owner->font;
  int line = app_font_height(font) + 1;
  if (line < 1)
    line = 1; // a negative font height would divide by zero; the toolkit reports 0 or more

  ListMemo &m = memo_for(L);
  // Items are only ever appended, so a trusted prefix keeps its widths.
  const bool keep = trusted(m, S, font) && S.items != nullptr;
  int n = keep ? m.measured : 0;
  const int first_new = n;
  if (S.items != nullptr)
    while (S.items[n] != nullptr)
      ++n;

  const int P = (H - page_allowance) / line;
  const int M = n - P > 0 ? n - P : 0;
  if (S.v_pos > M)
    S.v_pos = M;
  S.v_max = M;
  S.v_page = P;
  app_set_control_area(S.v_bar, app_new_rect(W - bar, 0, bar, H - bar));
  app_change_scroll_bar(S.v_bar, S.v_pos, M, P);

  int X = keep ? m.widest : 0;
  for (int i = first_new; i < n; ++i) {
    const char *text = S.items[i];
    const int w = app_font_width(font, text, static_cast<int>(std::strlen(text)));
    if (w > X)
      X = w;
  }
  const int Q = W - page_allowance;
  const int N = X - Q > 0 ? X - Q : 0;
  if (S.h_pos > N)
    S.h_pos = N;
  S.h_max = N;
  S.h_page = Q;
  app_set_control_area(S.h_bar, app_new_rect(0, H - bar, W - bar, bar));
  app_change_scroll_bar(S.h_bar, S.h_pos, N, Q);
  app_set_control_area(S.list_area, app_new_rect(0, 0, W - bar, H - bar));

  m = ListMemo{L, S.items, S.count, font, S.v_max, S.v_page, S.h_max, S.h_page, n, X};
}

bool layout_remembers(const Control *L) {
  const ListBoxState &S = *static_cast<const ListBoxState *>(L->data);
  const ListMemo *m = find_memo(L);
  return m != nullptr && m->items == S.items && m->count == S.count;
}

void note_append(const Control *L) {
  const ListBoxState &S = *static_cast<const ListBoxState *>(L->data);
  if (ListMemo *m = find_memo(L)) {
    m->items = S.items;
    m->count = S.count;
  }
}

void forget_list_box(const Control *L) {
  if (ListMemo *m = find_memo(L))
    m->measured = -1; // nothing trusted: the next layout measures every line
}

void forget_list_boxes() {
  std::free(memos);
  memos = nullptr;
  memo_count = 0;
}

} // namespace appwrap
