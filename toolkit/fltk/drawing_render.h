// Drawing a display list with cairo: antialiased, into a picture the area
// keeps (the screen shows a copy of it, the PNG is written from it) or onto
// any cairo surface (PDF).
#ifndef APPTK_FLTK_DRAWING_RENDER_H
#define APPTK_FLTK_DRAWING_RENDER_H

#include "display_list.h"

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace apptk::fltk {

// Paints the whole list, white background first, with the area's top-left
// corner at the origin of cr; font_size is the area's font in pixels.
void paint_display_list(cairo_t *cr, const DrawingState &s, int font_size);

// An area's picture at its size, painted again only after a change.
class Picture {
public:
  Picture() = default;
  Picture(const Picture &) = delete;
  Picture &operator=(const Picture &) = delete;
  ~Picture();
  // The list changed: the next pixels() paints it again.
  void stale() { stale_ = true; }
  // The picture's pixels as cairo keeps them (0x00RRGGBB, stride() bytes a
  // row), painted when stale or of another size; null when memory is short.
  const std::uint32_t *pixels(const DrawingState &s, int font_size);
  int stride() const;

private:
  cairo_surface_t *surface_ = nullptr;
  bool stale_ = true;
};

// The picture as rows of RGB bytes. False when memory is short.
bool picture_rgb(Picture &p, const DrawingState &s, int font_size, std::vector<unsigned char> &rgb);

} // namespace apptk::fltk

#endif
