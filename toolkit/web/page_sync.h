// What the page shows follows the records: a change marks the record, and
// the marks are sent as one message each record when the changes are shown
// (show_change, the loops), so a run of changes to one record is one
// message. A page that connects is sent the whole state.
#ifndef APPTK_WEB_PAGE_SYNC_H
#define APPTK_WEB_PAGE_SYNC_H

#include "records.h"

#include <nlohmann/json.hpp>

#include <string>

namespace apptk {
namespace web {

// The page's description of c: its handle, kind, place, text, whether it
// is enabled, its kind's own fields and (with children true) the controls
// under it. Rows and columns have no element of their own: their controls
// are listed in their place.
nlohmann::json control_json(Control *c, bool children = true);

// True while control_json describes a record for an update: the page then
// holds the record's element as last described, so a kind may send only
// what was added since (a list box's new lines).
bool describing_update();

// Bytes that go to the page as a binary frame after the message being
// described, rather than inside its JSON (which is costly to write and to
// read for hundreds of kilobytes); the number of the frame among the
// message's. The message then carries "frames": how many follow it.
int attach_frame(std::string bytes);

// c is new (its parent shows it), has changed, or is gone; menus change
// their window.
void page_add(Control *c);
// page_add(c), then c: for the rows that make a record.
Control *page_added(Control *c);
void page_update(Control *c);
void page_remove(Control *c);

// Sends what is marked, in the order marked; records that died meanwhile
// are left out.
void page_flush();
// The whole state, to a page that has just connected; forgets the marks.
void page_send_state();
// Forgets the marks (the application ends).
void page_forget();

// A message of any other type, sent at once after what is marked.
void page_send(const nlohmann::json &message);

} // namespace web
} // namespace apptk

#endif
