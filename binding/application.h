// The one application of the process and the delivery of activations.
#ifndef APPWRAP_APPLICATION_H
#define APPWRAP_APPLICATION_H

#include "app.h"
#include "conventions.h"
#include "entries.h"

namespace appwrap {

extern App *gapp;       // set by new_app, passed to windows and dialogs
extern fint CallBackId; // handle recorded by callback, 0 for none

// A rectangle argument's four integers (x, y, width, height), copied. One
// whose x + width or y + height leaves the 32-bit integers ends the program
// with one line naming the entry point (rect.cpp).
Rect rect_of(const fint *r, Entry entry);

// The scanner action: records the activated record's handle for wait_event.
void callback(Control *activated);

// Turns a hook argument into a toolkit action: the integer 0 gives callback,
// -1 no action, a procedure itself. Anything else is reported on stderr,
// naming the entry point, and ends the process with status 1.
MenuAction get_hook(const void *hook, Entry entry);

// One line naming entry and exit status 1 when there is no application
// (before NEW_APP).
void need_app(Entry entry);
// The same, and also once the application has ended (its last window
// closed, or DEL_APP), for the entry points that would show something.
void need_running_app(Entry entry);

// One line naming entry and exit status 1 for a timer's interval below 1
// millisecond (timers.cpp).
void check_interval(fint ms, Entry entry);

} // namespace appwrap

#endif
