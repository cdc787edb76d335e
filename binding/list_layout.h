// Scroll ranges, pages and child placement of a list box after an append,
// and the room its item vector has for appends.
#ifndef APPWRAP_LIST_LAYOUT_H
#define APPWRAP_LIST_LAYOUT_H

#include "app.h"

#include <cstddef>

namespace appwrap {

// Recomputes the ranges and pages of L's ListBoxState by app_list_layout,
// lowers the scroll positions into them, and places and sets the two bars
// and the list area where that changes what they show; redraws the area.
// Items measured by an earlier call are not measured again while the record
// stays as this function left it (same vector, count, font and figures),
// and then only what differs from that is handed to the toolkit.
void update_list_box(Control *L);

// An append in two steps: before the record changes, room in L's vector
// for `entries` pointers (the one it has when it is the vector this file
// last gave and has room, else a larger one; null when memory is out; the
// vector it held stays valid then); after, that the binding appended one
// item to it, so the items measured before stay trusted.
char **room_for_items(const Control *L, std::size_t entries);
void note_append(const Control *L);

// Drops what update_list_box remembers; called when the records go away.
void forget_list_boxes();
// The same for one list box whose lines were removed.
void forget_list_box(const Control *L);

} // namespace appwrap

#endif
