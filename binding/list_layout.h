// Scroll ranges, pages and child placement of a list box after an append.
#ifndef APPWRAP_LIST_LAYOUT_H
#define APPWRAP_LIST_LAYOUT_H

#include "app.h"

namespace appwrap {

// Recomputes the ranges and pages of L's ListBoxState, lowers the scroll
// positions into them, and places and sets the two bars and the list area.
// Items measured by an earlier call are not measured again while the record
// stays as this function left it (same vector, count, font and figures).
void update_list_box(Control *L);

// An append in two steps: before the record changes, whether the memory
// still matches L's vector and count; after, when it did, it follows the
// binding's own append, so the items measured before stay trusted.
bool layout_remembers(const Control *L);
void note_append(const Control *L);

// Drops what update_list_box remembers; called when the records go away.
void forget_list_boxes();
// The same for one list box whose lines were removed.
void forget_list_box(const Control *L);

} // namespace appwrap

#endif
