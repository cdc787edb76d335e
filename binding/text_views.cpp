// Text views: a read-only log, a line at a time.
#include "appwrap.h"

#include "application.h"
#include "handles.h"
#include "text.h"

#include <cstdlib>

using namespace appwrap;

fint FORTRAN_ENTRY(new_text_view)(const fint *window, const fint *rect) {
  Control *parent = checked(window, entries::new_text_view, PARENT);
  return handle_made(app_new_text_view(parent, rect_of(rect, entries::new_text_view)),
                     entries::new_text_view);
}

// The line without its trailing blanks.
void FORTRAN_ENTRY(append_text)(const fint *view, const char *line, ftnlen line_len) {
  Control *c = checked(view, entries::append_text, TEXT_VIEW);
  char *text = _stringF2C(line, line_len);
  app_append_text(c, text);
  std::free(text);
}
