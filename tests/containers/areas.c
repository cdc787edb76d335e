/* The test's window of records, read from the toolkit as a program would
 * read its own: one line "area KIND X Y W H" a control in the window's
 * rows and columns (depth first), then "window W H" and "done". Called
 * from Fortran as CALL WRITE_AREAS(IWIN), by f2c's and gfortran's name. */
#include "areas.h"

#include <stdint.h>

static void write_children(FILE *f, Control *parent) {
  for (Control *c = parent->first_child; c; c = c->next) {
    if (c->kind == APP_KIND_ROW || c->kind == APP_KIND_COLUMN) {
      write_children(f, c);
      continue;
    }
    Rect r = app_get_control_area(c);
    fprintf(f, "area %d %d %d %d %d\n", c->kind, r.x, r.y, r.width, r.height);
  }
}

void write_window_areas(FILE *f, Control *window) {
  write_children(f, window);
  Rect r = app_get_control_area(window);
  fprintf(f, "window %d %d\n", r.width, r.height);
}

static void write_areas(const int32_t *window) {
  write_window_areas(stdout, (Control *)(intptr_t)*window);
  printf("done\n");
  fflush(stdout);
}

void write_areas_(const int32_t *window) {
  write_areas(window);
}
void write_areas__(const int32_t *window) {
  write_areas(window);
}
