#include "list_layout.h"

#include "text.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace appwrap {
namespace {

// What one list box looked like when update_list_box last left it, how far
// its items have been measured, and the vector this file gave it.
struct ListMemo {
  const Control *list;
  char **items;
  std::int32_t count;
  std::size_t capacity; // entries items has room for; 0 when not this file's vector
  AppFont *font;
  std::int32_t line; // the font's line height, asked once a font
  std::int32_t v_pos, v_max, v_page, h_pos, h_max, h_page;
  std::int32_t width, height; // the list box's size when its children were placed
  std::int32_t selection;     // the selected index then
  std::int32_t measured;      // entries 0..measured-1 are non-null and measured; -1: none trusted
  std::int32_t widest;        // widest of those, 0 for none
};

ListMemo *memos = nullptr; // one per list box laid out, malloc'd
std::size_t memo_count = 0;
std::size_t last_found = 0; // appends come in runs to one list box: looked at first

ListMemo *find_memo(const Control *L) {
  if (last_found < memo_count && memos[last_found].list == L)
    return &memos[last_found];
  for (std::size_t i = 0; i < memo_count; ++i)
    if (memos[i].list == L) {
      last_found = i;
      return &memos[i];
    }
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
  m = ListMemo{};
  m.list = L;
  m.measured = -1; // nothing trusted yet
  return m;
}

// The record as update_list_box left it: its widths, bars and places hold.
bool trusted(const ListMemo &m, const ListBoxState &S, const AppFont *font) {
  return m.measured >= 0 && m.items == S.items && m.count == S.count && m.font == font &&
         m.v_max == S.v_max && m.v_page == S.v_page && m.h_max == S.h_max && m.h_page == S.h_page;
}

// The vector is the one this file gave, with the count it knows.
bool own_vector(const ListMemo *m, const ListBoxState &S) {
  return m != nullptr && m->capacity != 0 && m->items == S.items && m->count == S.count;
}

} // namespace

void update_list_box(Control *L) {
  ListBoxState &S = *static_cast<ListBoxState *>(L->data);
  const Rect area = app_get_control_area(L);
  AppFont *font = S.owner->font;
  ListMemo &m = memo_for(L);
  // Items are only ever appended, so a trusted prefix keeps its widths.
  const bool keep = trusted(m, S, font) && S.items != nullptr;
  int line = keep ? m.line : app_font_height(font) + 1;
  if (line < 1)
    line = 1; // a negative font height would divide by zero; the toolkit reports 0 or more
  int n = keep ? m.measured : 0;
  const int first_new = n;
  if (S.items != nullptr)
    while (S.items[n] != nullptr)
      ++n;
  int X = keep ? m.widest : 0;
  for (int i = first_new; i < n; ++i) {
    const char *text = S.items[i];
    const int w = app_font_width(font, text, static_cast<int>(std::strlen(text)));
    if (w > X)
      X = w;
  }

  const AppListLayout l = app_list_layout(area.width, area.height, line, n, X);
  const bool placed = keep && m.width == area.width && m.height == area.height;
  const bool v_same = keep && m.v_pos == S.v_pos, h_same = keep && m.h_pos == S.h_pos;
  if (S.v_pos > l.v_max)
    S.v_pos = l.v_max;
  if (S.h_pos > l.h_max)
    S.h_pos = l.h_max;
  S.v_max = l.v_max;
  S.v_page = l.v_page;
  S.h_max = l.h_max;
  S.h_page = l.h_page;
  // What the bars and places show already is not handed over again.
  if (!placed)
    app_set_control_area(S.v_bar, l.v_bar);
  if (!(v_same && m.v_pos == S.v_pos && m.v_max == l.v_max && m.v_page == l.v_page))
    app_change_scroll_bar(S.v_bar, S.v_pos, l.v_max, l.v_page);
  if (!placed)
    app_set_control_area(S.h_bar, l.h_bar);
  if (!(h_same && m.h_pos == S.h_pos && m.h_max == l.h_max && m.h_page == l.h_page))
    app_change_scroll_bar(S.h_bar, S.h_pos, l.h_max, l.h_page);
  if (!placed)
    app_set_control_area(S.list_area, l.area);
  // The area shows at most the rows its height holds from v_pos: a new line
  // below them, with the positions and selection as they were, changes
  // nothing in it.
  const int shown = (l.area.height + line - 1) / line;
  if (!(v_same && h_same && m.v_pos == S.v_pos && m.h_pos == S.h_pos &&
        m.selection == S.owner->value && n - 1 - S.v_pos >= shown))
    app_redraw_control(S.list_area);

  m.items = S.items;
  m.count = S.count;
  m.font = font;
  m.line = line;
  m.v_pos = S.v_pos, m.v_max = S.v_max, m.v_page = S.v_page;
  m.h_pos = S.h_pos, m.h_max = S.h_max, m.h_page = S.h_page;
  m.width = area.width, m.height = area.height;
  m.selection = S.owner->value;
  m.measured = n;
  m.widest = X;
}

char **room_for_items(const Control *L, std::size_t entries) {
  const ListBoxState &S = *static_cast<const ListBoxState *>(L->data);
  ListMemo *m = find_memo(L);
  const bool own = own_vector(m, S);
  if (own && m->capacity >= entries)
    return S.items;
  // A vector held at count 0 is neither reused nor freed; a vector of
  // unknown size is grown to the size asked, a known one doubles.
  const std::size_t capacity = own && 2 * m->capacity > entries ? 2 * m->capacity : entries;
  void *grown = S.count != 0 ? std::realloc(S.items, capacity * sizeof(char *))
                             : std::malloc(capacity * sizeof(char *));
  if (grown == nullptr)
    return nullptr;
  ListMemo &memo = memo_for(L);
  if (!own)
    memo.measured = -1; // a vector this file did not give: measure everything again
  memo.items = static_cast<char **>(grown);
  memo.capacity = capacity;
  memo.count = S.count;
  return memo.items;
}

void note_append(const Control *L) {
  const ListBoxState &S = *static_cast<const ListBoxState *>(L->data);
  if (ListMemo *m = find_memo(L)) {
    m->items = S.items;
    m->count = S.count;
  }
}

void forget_list_box(const Control *L) {
  if (ListMemo *m = find_memo(L)) {
    m->measured = -1; // nothing trusted: the next layout measures every line
    m->capacity = 0;  // and the vector is a new one
  }
}

void forget_list_boxes() {
  std::free(memos);
  memos = nullptr;
  memo_count = 0;
}

} // namespace appwrap
