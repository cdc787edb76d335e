/* For the montecarlo tour: the example's own sources linked with
 * -Wl,--wrap=show_window__, so that once its window is shown the areas
 * of its controls, read from the toolkit's records, are written to the
 * file areas.txt in the current folder, as areas.h says (the menu bar
 * first). The program's own output stays as it is. */
#include "areas.h"

#include <stdint.h>

void __real_show_window__(const int32_t *window);

void __wrap_show_window__(const int32_t *window) {
  __real_show_window__(window);
  FILE *f = fopen("areas.tmp", "wb"); /* lines end in LF on Windows too */
  if (!f)
    return;
  write_window_areas(f, (Control *)(intptr_t)*window);
  fclose(f);
  rename("areas.tmp", "areas.txt"); /* whole once it appears */
}
