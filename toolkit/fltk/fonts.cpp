// The backend's font measurements; the per-font table is common/fonts.cpp.
#include "internal.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

namespace apptk::fltk {

int backend_font_height(const AppFont *f) {
  fl_font(f->face, f->size);
  return fl_height();
}

int backend_text_width(const AppFont *f, const char *text, int len) {
  fl_font(f->face, f->size);
  return static_cast<int>(fl_width(text, len));
}

} // namespace apptk::fltk
