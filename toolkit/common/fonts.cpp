/*
 * Makes font records whose character widths are measured up front, and answers height and width
 * queries from them. A font that fails the magic check measures 0, as does a null text or a length
 * of 0 or less.
 */
#include "fonts.h"

namespace apptk {

AppFont *new_font(int face, int size) {
  AppFont *f = static_cast<AppFont *>(arena_alloc(sizeof(AppFont)));
  if (!f)
    return nullptr;
  f->magic = FONT_MAGIC;
  f->face = face;
  f->size = size;
  f->height = backend_font_height(f);
  if (f->height < 0)
    f->height = 0;
  for (int ch = APPTK_FIRST_MEASURED; ch <= APPTK_LAST_MEASURED; ++ch) {
    char text = static_cast<char>(ch);
    f->widths[ch - APPTK_FIRST_MEASURED] = backend_text_width(f, &text, 1);
  }
  return f;
}

bool live_font(const AppFont *f) {
  return f && f->magic == FONT_MAGIC;
}

} // namespace apptk

using namespace apptk;

int app_font_height(AppFont *f) {
  return live_font(f) ? f->height : 0;
}

int app_font_width(AppFont *f, const char *text, int len) {
  if (!live_font(f) || !text || len <= 0)
    return 0;
  int sum = 0;
  for (int i = 0; i < len; ++i) {
    unsigned char ch = static_cast<unsigned char>(text[i]);
    // One byte outside the table discards the sum so far: the backend then measures the whole
    // text.
    if (ch < APPTK_FIRST_MEASURED || ch > APPTK_LAST_MEASURED)
      return backend_text_width(f, text, len);
    sum += f->widths[ch - APPTK_FIRST_MEASURED];
  }
  return sum;
}
