// List boxes, the part every backend shares: the records (a ListBoxState,
// two scroll bars and a list area, the list box being the record's owner),
// their first layout, and the list area's rules as data: which rows show
// where, which row a click hits, how the keys and the wheel move.
#ifndef APPTK_LIST_AREA_H
#define APPTK_LIST_AREA_H

#include "records.h"

#include <vector>

namespace apptk {

constexpr int TEXT_INDENT = 2; // from the area's inner left edge to an item's text
constexpr int WHEEL_LINES = 3; // lines one notch of the wheel scrolls

// One row the list area shows: the item's index, the top of its line and
// the x of its text, from the area's inner top-left corner.
struct ListRow {
  int index;
  int y;
  int x;
  bool selected;
};

ListBoxState *state_of(Control *list); // null unless a live list box
int line_height(const ListBoxState *s);

// The rows an area `height` pixels high (inside its frame) shows: from
// item v_pos down, every line that starts inside it; x shifted by h_pos.
std::vector<ListRow> visible_rows(const ListBoxState *s, int height);

// The item a click at y (from the area's inner top) hits, or -1.
int row_at(const ListBoxState *s, int y);

// Up (-1) or Down (+1): moves the selection (the first item when none is
// selected) and scrolls it into view. False when there is no item.
bool move_selection(ListBoxState *s, int step);

// Sets v_pos within 0..v_max and the vertical bar to it.
void scroll_list(ListBoxState *s, int pos);

// The records of a new list box on window (items kept, not copied), its
// ranges and children laid out with the arithmetic the binding uses after
// an append. attach(list) gives the backend's widgets before the layout;
// false from it undoes nothing and returns null.
Control *new_list_box_records(Control *window, Rect r, char **items, MenuAction action,
                              bool (*attach)(Control *list));

// Places the list box's bars and area for its size and sets its ranges
// and pages, keeping its scroll positions where they still fit.
void lay_out_list_box(Control *list);

// Frees the items (the list box owns them) and the record.
void release_list_box(Control *list);

} // namespace apptk

#endif
