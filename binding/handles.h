// Handles the caller gives, checked before use: each entry point names what
// it accepts, and anything else is reported ("appwrap: <entry>: 5 is not a
// handle") with exit status 1, never used.
// A new kind of control: its row in app.h's APP_KINDS (its value and its
// words), its Accepts below where an entry point takes it alone, and its
// name in the recording double's kind_names.
#ifndef APPWRAP_HANDLES_H
#define APPWRAP_HANDLES_H

#include "app.h"
#include "conventions.h"

#include <cstdint>

namespace appwrap {

// A set of APP_KIND_ values, one bit each.
using kinds = std::uint32_t;
constexpr kinds kind_bit(int kind) {
  return kinds{1} << kind;
}

// What an entry point accepts, and the words its report uses for it.
struct Accepts {
  kinds set;
  const char *name; // "a list box"
};

inline constexpr Accepts WINDOW{kind_bit(APP_KIND_WINDOW), "a window"};
inline constexpr Accepts MENU_BAR{kind_bit(APP_KIND_MENU_BAR), "a menu bar"};
inline constexpr Accepts MENU{kind_bit(APP_KIND_MENU), "a menu"};
inline constexpr Accepts LIST_BOX{kind_bit(APP_KIND_LIST_BOX), "a list box"};
inline constexpr Accepts DRAWING{kind_bit(APP_KIND_DRAWING), "a drawing area"};
inline constexpr Accepts TABLE{kind_bit(APP_KIND_TABLE), "a table"};
inline constexpr Accepts TABS{kind_bit(APP_KIND_TABS), "a set of tab pages (new_tabs)"};
// What a control is made in: a window, a row, a column or a tab page.
inline constexpr Accepts PARENT{kind_bit(APP_KIND_WINDOW) | kind_bit(APP_KIND_ROW) |
                                    kind_bit(APP_KIND_COLUMN) | kind_bit(APP_KIND_TAB_PAGE),
                                "a window, row, column or tab page"};
// What set_stretch takes: a control or a container in a row or column.
inline constexpr Accepts STRETCHES{
    kind_bit(APP_KIND_TEXT_BOX) | kind_bit(APP_KIND_BUTTON) | kind_bit(APP_KIND_LIST_BOX) |
        kind_bit(APP_KIND_LABEL) | kind_bit(APP_KIND_CHECK_BOX) | kind_bit(APP_KIND_SLIDER) |
        kind_bit(APP_KIND_PROGRESS_BAR) | kind_bit(APP_KIND_DRAWING) | kind_bit(APP_KIND_ROW) |
        kind_bit(APP_KIND_COLUMN) | kind_bit(APP_KIND_CHOICE) | kind_bit(APP_KIND_RADIO_BUTTON) |
        kind_bit(APP_KIND_NUMBER_BOX) | kind_bit(APP_KIND_TEXT_VIEW) |
        /* tables and tab pages */ kind_bit(APP_KIND_TABLE) | kind_bit(APP_KIND_TABS),
    "a control, row or column"};
// Everything whose text get_control_text reads and set_control_text sets: a
// title, a name, a label, a text.
inline constexpr Accepts WITH_TEXT{
    kind_bit(APP_KIND_WINDOW) | kind_bit(APP_KIND_MENU) | kind_bit(APP_KIND_MENU_ITEM) |
        kind_bit(APP_KIND_TEXT_BOX) | kind_bit(APP_KIND_BUTTON) | kind_bit(APP_KIND_LABEL) |
        kind_bit(APP_KIND_CHECK_BOX) | kind_bit(APP_KIND_RADIO_BUTTON) |
        kind_bit(APP_KIND_TEXT_VIEW),
    "a window, menu, menu item or control with text"};
// What get_control_text reads: those, and a choice's chosen line.
inline constexpr Accepts READS_TEXT{WITH_TEXT.set | kind_bit(APP_KIND_CHOICE),
                                    "a window, menu, menu item or control with text"};

// What enable_control, set_control_hook and the value entry points accept.
inline constexpr Accepts ENABLES{
    kind_bit(APP_KIND_MENU) | kind_bit(APP_KIND_MENU_ITEM) | kind_bit(APP_KIND_TEXT_BOX) |
        kind_bit(APP_KIND_BUTTON) | kind_bit(APP_KIND_LIST_BOX) | kind_bit(APP_KIND_LABEL) |
        kind_bit(APP_KIND_CHECK_BOX) | kind_bit(APP_KIND_SLIDER) | kind_bit(APP_KIND_PROGRESS_BAR) |
        kind_bit(APP_KIND_DRAWING) | kind_bit(APP_KIND_TIMER) | kind_bit(APP_KIND_CHOICE) |
        kind_bit(APP_KIND_RADIO_BUTTON) | kind_bit(APP_KIND_NUMBER_BOX) |
        kind_bit(APP_KIND_TEXT_VIEW) |
        /* tables and tab pages */ kind_bit(APP_KIND_TABLE) | kind_bit(APP_KIND_TABS),
    "a menu, menu item, control or timer"};
inline constexpr Accepts WITH_HOOK{
    kind_bit(APP_KIND_MENU_ITEM) | kind_bit(APP_KIND_BUTTON) | kind_bit(APP_KIND_LIST_BOX) |
        kind_bit(APP_KIND_TEXT_BOX) | kind_bit(APP_KIND_CHECK_BOX) | kind_bit(APP_KIND_SLIDER) |
        kind_bit(APP_KIND_DRAWING) | kind_bit(APP_KIND_TIMER) | kind_bit(APP_KIND_CHOICE) |
        kind_bit(APP_KIND_RADIO_BUTTON) | kind_bit(APP_KIND_NUMBER_BOX) | kind_bit(APP_KIND_TABLE),
    "a menu item, button, list box, text box, check box, slider, "
    "drawing area, timer, choice, radio button, number box or "
    "table"};
inline constexpr Accepts WITH_VALUE{kind_bit(APP_KIND_CHECK_BOX) | kind_bit(APP_KIND_SLIDER) |
                                        kind_bit(APP_KIND_PROGRESS_BAR) | kind_bit(APP_KIND_TIMER) |
                                        kind_bit(APP_KIND_CHOICE) |
                                        kind_bit(APP_KIND_RADIO_BUTTON) | kind_bit(APP_KIND_TABS),
                                    "a check box, slider, progress bar, timer, choice, radio "
                                    "button or set of tab pages"};
// Choices, radio buttons, number boxes, sliders and text views alone.
inline constexpr Accepts CHOICE{kind_bit(APP_KIND_CHOICE), "a choice"};
inline constexpr Accepts RADIO_BUTTON{kind_bit(APP_KIND_RADIO_BUTTON), "a radio button"};
inline constexpr Accepts SLIDER{kind_bit(APP_KIND_SLIDER), "a slider"};
inline constexpr Accepts TEXT_VIEW{kind_bit(APP_KIND_TEXT_VIEW), "a text view"};
// What get_control_real and set_control_real accept.
inline constexpr Accepts WITH_REAL{kind_bit(APP_KIND_NUMBER_BOX) | kind_bit(APP_KIND_SLIDER),
                                   "a number box or slider"};

// The words for what a record of this kind is ("a menu bar").
const char *kind_name(int kind);

// Reports the handle as not accepted and ends the process.
[[noreturn]] void reject_handle(fint handle, int kind, Entry entry, const Accepts &accepted);

// The record the caller's handle names, when it is live and of a kind that
// accepted holds; else the report and exit status 1. Only the toolkit reads
// the address, and only where it keeps its records.
inline Control *checked(const fint *handle, Entry entry, const Accepts &accepted) {
  Control *record = record_of<Control>(*handle);
  const int kind = app_kind_of(record);
  static_assert(APP_KIND_COUNT <= 32, "a kind is one bit of a 32-bit set");
  if (kind <= 0 || kind >= APP_KIND_COUNT || (accepted.set & kind_bit(kind)) == 0)
    reject_handle(*handle, kind, entry, accepted);
  return record;
}

// The handle of a record the toolkit has just made for entry; when it could
// make none (its record space or memory used up), one line and exit status 1.
fint handle_made(Control *record, Entry entry);

} // namespace appwrap

#endif
