#include "handles.h"

#include "application.h"
#include "report.h"

namespace appwrap {
namespace {

// Indexed by APP_KIND_ value; a new kind of control adds its row here.
const char *const kind_names[] = {
    nullptr,                   // APP_KIND_NONE
    "a window",                // APP_KIND_WINDOW
    "a menu bar",              // APP_KIND_MENU_BAR
    "a menu",                  // APP_KIND_MENU
    "a menu item",             // APP_KIND_MENU_ITEM
    "a text box",              // APP_KIND_TEXT_BOX
    "a button",                // APP_KIND_BUTTON
    "a list box",              // APP_KIND_LIST_BOX
    "a list box's scroll bar", // APP_KIND_SCROLL_BAR
    "a list box's item area",  // APP_KIND_LIST_AREA
    "a label",                 // APP_KIND_LABEL
    "a check box",             // APP_KIND_CHECK_BOX
    "a slider",                // APP_KIND_SLIDER
    "a progress bar",          // APP_KIND_PROGRESS_BAR
    "a menu's separator",      // APP_KIND_SEPARATOR
    "a drawing area",          // APP_KIND_DRAWING
};

} // namespace

const char *kind_name(int kind) {
  if (kind > 0 && kind < static_cast<int>(sizeof kind_names / sizeof kind_names[0]))
    return kind_names[kind];
  return "a record of a kind the binding does not know";
}

void reject_handle(fint handle, int kind, const char *entry, const Accepts &accepted) {
  need_app(entry); // no application: no handle can be live yet
  if (kind == APP_KIND_NONE)
    report_and_exit(entry, "%d is not a handle", static_cast<int>(handle));
  report_and_exit(entry, "%d is %s, not %s", static_cast<int>(handle), kind_name(kind),
                  accepted.name);
}

fint handle_made(Control *record, const char *entry) {
  if (record == nullptr)
    report_and_exit(entry, "the toolkit could make no record: its record space or memory is "
                           "used up (close the windows the program no longer needs)");
  return handle_of(record);
}

} // namespace appwrap
