// Rows and columns, and which of their children stretch.
#include "appwrap.h"

#include "handles.h"
#include "report.h"

using namespace appwrap;

// A row takes neither a rectangle nor a hook, just a parent of the PARENT kind, the same kind that
// buttons and text boxes accept.
fint FORTRAN_ENTRY(new_row)(const fint *parent) {
  return handle_made(app_new_row(checked(parent, entries::new_row, PARENT)), entries::new_row);
}

fint FORTRAN_ENTRY(new_column)(const fint *parent) {
  return handle_made(app_new_column(checked(parent, entries::new_column, PARENT)),
                     entries::new_column);
}

void FORTRAN_ENTRY(set_stretch)(const fint *control, const fint *flag) {
  Control *c = checked(control, entries::set_stretch, STRETCHES);
  // The flag is tested by exact value, so a nonzero number such as -1 does not count as true; it
  // ends the program.
  if (*flag != 0 && *flag != 1)
    report_and_exit(entries::set_stretch,
                    "the flag holds %d; give 1 (stretch) or 0 (keep its least size)",
                    static_cast<int>(*flag));
  app_set_stretch(c, *flag);
}
