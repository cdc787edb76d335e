// What the drawing entry points share (drawing.cpp, drawing_doubles.cpp,
// drawing_decor.cpp).
#ifndef APPWRAP_DRAWING_H
#define APPWRAP_DRAWING_H

#include "app.h"
#include "conventions.h"
#include "entries.h"

namespace appwrap {

// The drawing area behind handle; any other handle ends the program.
Control *drawing_of(const fint *handle, Entry entry);
// Reports what the toolkit refused; ends the program where it cannot go on.
void check(int result, Entry entry);
// Sets the scale; a refused one is one line with its ends to digits digits.
void set_scale(Entry entry, const fint *drawing, double xmin, double xmax, double ymin, double ymax,
               int digits);

} // namespace appwrap

#endif
