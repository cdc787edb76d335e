// Text measured without a display: cairo over FreeType with the face
// fontconfig gives for the native face's family ("sans", as FLTK's
// Helvetica asks for it), at the font's size in pixels, advances rounded to
// whole pixels as the screen's text drawing rounds them.
#include "internal.h"
#include "utf8.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <map>
#include <string>

namespace apptk::headless {
namespace {

// One scaled font a size, kept for the process (few sizes are ever asked).
cairo_scaled_font_t *scaled_font(int size) {
  static std::map<int, cairo_scaled_font_t *> fonts;
  auto found = fonts.find(size);
  if (found != fonts.end())
    return found->second;
  FcPattern *pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>("sans"));
  FcPatternAddDouble(pattern, FC_PIXEL_SIZE, size);
  cairo_font_options_t *options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  cairo_ft_font_options_substitute(options, pattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern *match = FcFontMatch(nullptr, pattern, &result);
  cairo_font_face_t *face = cairo_ft_font_face_create_for_pattern(match ? match : pattern);
  cairo_matrix_t matrix, identity;
  cairo_matrix_init_scale(&matrix, size, size);
  cairo_matrix_init_identity(&identity);
  cairo_scaled_font_t *font = cairo_scaled_font_create(face, &matrix, &identity, options);
  cairo_font_face_destroy(face);
  cairo_font_options_destroy(options);
  if (match)
    FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return fonts[size] = font;
}

} // namespace

int backend_font_height(const AppFont *f) {
  cairo_font_extents_t e;
  cairo_scaled_font_extents(scaled_font(f->size), &e);
  return static_cast<int>(std::lround(e.ascent) + std::lround(e.descent));
}

int backend_text_width(const AppFont *f, const char *text, int len) {
  cairo_glyph_t *glyphs = nullptr;
  int count = 0;
  cairo_scaled_font_t *font = scaled_font(f->size);
  // Bytes that are no UTF-8 count as the characters FLTK takes them for.
  const std::string utf8 = utf8_text(std::string(text, static_cast<std::size_t>(len)).c_str());
  if (cairo_scaled_font_text_to_glyphs(font, 0, 0, utf8.data(), static_cast<int>(utf8.size()),
                                       &glyphs, &count, nullptr, nullptr,
                                       nullptr) != CAIRO_STATUS_SUCCESS)
    return 0;
  cairo_text_extents_t e;
  cairo_scaled_font_glyph_extents(font, glyphs, count, &e);
  cairo_glyph_free(glyphs);
  return static_cast<int>(std::lround(e.x_advance));
}

} // namespace apptk::headless
