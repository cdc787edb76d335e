// Font measurement: each font's printable single-byte characters are
// measured once; a text made only of them is summed from that table, any
// other byte (UTF-8 sequences, control codes) goes to FLTK.
#include "internal.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

namespace apptk {

AppFont *new_font(int face, int size) {
  AppFont *f = static_cast<AppFont *>(arena_alloc(sizeof(AppFont)));
  if (!f)
    return nullptr;
  f->magic = FONT_MAGIC;
  f->face = face;
  f->size = size;
  fl_font(face, size);
  f->height = fl_height();
  if (f->height < 0)
    f->height = 0;
  for (int ch = APPTK_FIRST_MEASURED; ch <= APPTK_LAST_MEASURED; ++ch) {
    char text = static_cast<char>(ch);
    f->widths[ch - APPTK_FIRST_MEASURED] = static_cast<int>(fl_width(&text, 1));
  }
  return f;
}

} // namespace apptk

using namespace apptk;

namespace {
bool live_font(const AppFont *f) {
  return f && f->magic == FONT_MAGIC;
}
} // namespace

int app_font_height(AppFont *f) {
  return live_font(f) ? f->height : 0;
}

int app_font_width(AppFont *f, const char *text, int len) {
  if (!live_font(f) || !text || len <= 0)
    return 0;
  int sum = 0;
  for (int i = 0; i < len; ++i) {
    unsigned char ch = static_cast<unsigned char>(text[i]);
    if (ch < APPTK_FIRST_MEASURED || ch > APPTK_LAST_MEASURED) {
      fl_font(f->face, f->size);
      return static_cast<int>(fl_width(text, len));
    }
    sum += f->widths[ch - APPTK_FIRST_MEASURED];
  }
  return sum;
}
