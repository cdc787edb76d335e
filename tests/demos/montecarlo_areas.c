/* For the montecarlo tour: the example's own sources linked with
 * -Wl,--wrap=show_window__, so that once its window is shown the areas
 * of its controls, read from the toolkit's records, are written to the
 * file areas.txt in the current folder: one line "area KIND X Y W H" a
 * control in the window's rows and columns (depth first, client
 * coordinates), then "window W H". The program's own output stays as it
 * is. */
#include "app.h"

#include <stdint.h>
#include <stdio.h>

void __real_show_window__(const int32_t *window);

static void write_children(FILE *f, Control *parent) {
  for (Control *c = parent->first_child; c; c = c->next) {
    if (c->kind == APP_KIND_ROW || c->kind == APP_KIND_COLUMN) {
      write_children(f, c);
      continue;
    }
    if (c->kind == APP_KIND_MENU_BAR)
      continue;
    Rect r = app_get_control_area(c);
    fprintf(f, "area %d %d %d %d %d\n", c->kind, r.x, r.y, r.width, r.height);
  }
}

void __wrap_show_window__(const int32_t *window) {
  __real_show_window__(window);
  Control *w = (Control *)(intptr_t)*window;
  FILE *f = fopen("areas.tmp", "wb"); /* lines end in LF on Windows too */
  if (!f)
    return;
  write_children(f, w);
  Rect r = app_get_control_area(w);
  fprintf(f, "window %d %d\n", r.width, r.height);
  fclose(f);
  /* whole once it appears */
  rename("areas.tmp", "areas.txt");
}
