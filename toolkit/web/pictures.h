// Each drawing area's picture as the page last received it, and the parts
// that changed sent after the page's other changes, so that an area's new
// element or new size is on the page first (drawing_render.cpp).
#ifndef APPTK_WEB_PICTURES_H
#define APPTK_WEB_PICTURES_H

#include "records.h"

namespace apptk {
namespace web {

// A new area (its address may have been another's): the page has none of
// its picture.
void picture_new(Control *drawing);
// The area's display list changed: its picture goes with the next send.
void picture_changed(Control *drawing);
// Sends each changed picture (the part that changed), an area's at most
// once a frame while the program runs on; at_rest (the program waits for
// the page): every changed one now, and the page may show them: a picture
// sent while the program ran on may be a step of a redraw (a clearing),
// which the page shows only when the program waits or a moment later.
void send_pictures(bool at_rest);
// A page connects: every area's whole picture goes with the next send, and
// no button is down or pointer inside any area.
void pictures_to_new_page();
// The application ends: every area forgotten.
void forget_pictures();

} // namespace web
} // namespace apptk

#endif
