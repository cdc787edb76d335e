// What the drawing entry points share: the handle's check and the report
// of what the toolkit refused.
#ifndef APPWRAP_DRAWING_H
#define APPWRAP_DRAWING_H

#include "conventions.h"
#include "entries.h"

#include "app.h"

namespace appwrap {

// The live drawing area behind handle; else one line and exit status 1.
Control *drawing_of(const fint *handle, Entry entry);
// Reports what the toolkit refused; ends the program where it cannot go on.
void check_drawn(int result, Entry entry);

} // namespace appwrap

#endif
