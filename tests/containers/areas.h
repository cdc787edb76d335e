/* Writes the areas of WINDOW's controls to F: one line "area KIND X Y W H"
 * a control in its rows and columns (depth first, client coordinates),
 * then "window W H" (areas.c). */
#ifndef APPWRAP_TESTS_AREAS_H
#define APPWRAP_TESTS_AREAS_H

#include "app.h"

#include <stdio.h>

void write_window_areas(FILE *f, Control *window);

#endif
