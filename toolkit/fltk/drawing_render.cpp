#include "drawing_render.h"

#include "pixel_path.h"
#include "text_draw.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <cmath>
#include <cstring>

namespace apptk {

namespace {

// Width 1 is X's one-pixel line, as fl_begin_line draws by default.
void line_style(int width, int join) {
  if (width <= 1)
    fl_line_style(FL_SOLID, 0);
  else
    fl_line_style(FL_SOLID | join | (join == FL_JOIN_ROUND ? FL_CAP_ROUND : FL_CAP_SQUARE), width);
}

void draw_lines(const DrawCommand &c, const DrawingState &s, int ox, int oy,
                std::vector<PixelPoint> &buffer) {
  line_style(c.width, FL_JOIN_ROUND);
  pixel_pieces(c, s.width, s.height, ox, oy, buffer,
               [&c](const PixelPoint *p, std::size_t n, bool dot) {
                 if (dot) {
                   if (c.width <= 1)
                     fl_point(p[0].x, p[0].y);
                   else
                     fl_pie(p[0].x - c.width / 2, p[0].y - c.width / 2, c.width, c.width, 0, 360);
                   return;
                 }
                 fl_begin_line();
                 for (std::size_t i = 0; i < n; ++i)
                   fl_transformed_vertex(p[i].x, p[i].y);
                 fl_end_line();
               });
}

void draw_box(const DrawCommand &c, const DrawingState &s, int ox, int oy) {
  PixelBox b;
  if (!box_pixels(c, s.width, s.height, b))
    return;
  if (c.kind == DRAW_FILLED) {
    fl_rectf(ox + b.x1, oy + b.y1, b.x2 - b.x1 + 1, b.y2 - b.y1 + 1);
  } else {
    line_style(c.width, FL_JOIN_MITER);
    fl_rect(ox + b.x1, oy + b.y1, b.x2 - b.x1 + 1, b.y2 - b.y1 + 1);
  }
}

void draw_markers(const DrawCommand &c, const DrawingState &s, int ox, int oy) {
  marker_squares(c, s.width, s.height, [&](int left, int top) {
    fl_rectf(ox + left, oy + top, MARKER_SIDE, MARKER_SIDE);
  });
}

void draw_text(const DrawCommand &c, const DrawingState &s, const AppFont *font, int ox, int oy) {
  const double px = c.map.px(c.inline_points[0]), py = c.map.py(c.inline_points[1]);
  if (!std::isfinite(px) || !std::isfinite(py) || !*c.text)
    return;
  const int x = ox + clamp_pixel(px, s.width), y = oy + clamp_pixel(py, s.height);
  fl_font(font->face, font->size);
  const std::size_t len = std::strlen(c.text);
  const long long width = c.align == ALIGN_LEFT ? 0 : line_advance(font, c.text, len);
  const long long shift = c.align == ALIGN_CENTRE ? width / 2 : width;
  if (c.vertical)
    draw_line_within(font, c.text, len, x, y + shift, true, oy, oy + s.height);
  else
    draw_line_within(font, c.text, len, x - shift, y, false, ox, ox + s.width);
}

} // namespace

void draw_display_list(const DrawingState &s, const AppFont *font, int ox, int oy) {
  fl_push_clip(ox, oy, s.width, s.height);
  fl_color(FL_WHITE);
  fl_rectf(ox, oy, s.width, s.height);
  std::vector<PixelPoint> buffer;
  for (const DrawCommand &c : s.commands) {
    fl_color(c.red, c.green, c.blue);
    switch (c.kind) {
    case DRAW_LINES:
      draw_lines(c, s, ox, oy, buffer);
      break;
    case DRAW_BOX:
    case DRAW_FILLED:
      draw_box(c, s, ox, oy);
      break;
    case DRAW_MARKERS:
      draw_markers(c, s, ox, oy);
      break;
    case DRAW_TEXT:
      draw_text(c, s, font, ox, oy);
      break;
    }
  }
  fl_line_style(0);
  fl_pop_clip();
}

bool render_rgb(const DrawingState &s, const AppFont *font, std::vector<unsigned char> &rgb) {
  if (s.width <= 0 || s.height <= 0)
    return false;
  Fl_Offscreen picture = fl_create_offscreen(s.width, s.height);
  if (!picture)
    return false;
  // Before any window has been drawn FLTK has no graphics context yet.
  if (!fl_gc)
    fl_gc = XCreateGC(fl_display, picture, 0, nullptr);
  uchar *pixels = nullptr;
  fl_begin_offscreen(picture);
  draw_display_list(s, font, 0, 0);
  pixels = fl_read_image(nullptr, 0, 0, s.width, s.height);
  fl_end_offscreen();
  fl_delete_offscreen(picture);
  if (!pixels)
    return false;
  rgb.assign(pixels, pixels + static_cast<std::size_t>(s.width) * s.height * 3);
  delete[] pixels;
  return true;
}

} // namespace apptk
