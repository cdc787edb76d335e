// Text measured without a window on Windows: GDI on a memory DC with the
// native backend's font for the face (the same HFONT its controls use).
#include "internal.h"

#include "../win32/internal.h"

namespace apptk::headless {
namespace {

template <typename F> int measure(const AppFont *f, F how) {
  HDC dc = CreateCompatibleDC(nullptr);
  if (!dc)
    return 0;
  HGDIOBJ old = SelectObject(dc, win32::hfont_of(f));
  const int result = how(dc);
  SelectObject(dc, old);
  DeleteDC(dc);
  return result;
}

} // namespace

int backend_font_height(const AppFont *f) {
  return measure(f, [](HDC dc) {
    TEXTMETRICA tm;
    return GetTextMetricsA(dc, &tm) ? static_cast<int>(tm.tmHeight + tm.tmExternalLeading) : 0;
  });
}

int backend_text_width(const AppFont *f, const char *text, int len) {
  return measure(f, [&](HDC dc) {
    SIZE size;
    return GetTextExtentPoint32A(dc, text, len, &size) ? static_cast<int>(size.cx) : 0;
  });
}

} // namespace apptk::headless
