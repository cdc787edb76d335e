// The backend's font measurements, with GDI on a screen DC; the per-font
// table is common/fonts.cpp. A face is an index into the faces made here.
#include "internal.h"

#include <vector>

namespace apptk::win32 {
namespace {

struct Face {
  std::string name;
  bool fixed; // of fixed pitch: the nearest such font where the name is missing
  std::vector<std::pair<int, HFONT>> sizes; // size in pixels, font
};
std::vector<Face> faces;

// Measures with the font selected into a screen DC.
template <typename F> auto measure(const AppFont *f, F how) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, hfont_of(f));
  auto result = how(dc);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return result;
}

} // namespace

int new_face(const char *name, bool fixed) {
  faces.push_back({name, fixed, {}});
  return static_cast<int>(faces.size()) - 1;
}

// Fonts live for the process, as the display's do on X.
HFONT hfont_of(const AppFont *f) {
  if (!f || f->face < 0 || f->face >= static_cast<int>(faces.size()))
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  Face &face = faces[f->face];
  for (auto &[size, font] : face.sizes)
    if (size == f->size)
      return font;
  // A negative height asks for the character height in pixels.
  HFONT font = CreateFontA(-f->size, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           face.fixed ? FIXED_PITCH | FF_MODERN : DEFAULT_PITCH | FF_SWISS,
                           face.name.c_str());
  face.sizes.push_back({f->size, font});
  return font;
}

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

} // namespace apptk::win32
