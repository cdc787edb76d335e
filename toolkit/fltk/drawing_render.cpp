/*
 * Turns a display list into cairo drawing calls and keeps the result as an image that can be read
 * back as pixels. paint_display_list walks the commands in order, so later ones cover earlier
 * ones, and hands each to the painter for its kind; these share one cairo context, whose line
 * style carries over between unclipped commands. Picture owns the image surface and runs that walk
 * only when the list was marked stale or the size changed. picture_rgb goes through Picture, so it
 * reuses an up-to-date image.
 */
#include "drawing_render.h"

#include "drawing_image.h"

#include "pixel_path.h"
#include "utf8.h"

#include <cmath>

namespace apptk::fltk {

namespace {

// A pixel's centre: the display list's whole pixel coordinates name pixels.
constexpr double CENTRE = 0.5;
// Points of a polyline stroked at once.
constexpr std::size_t STROKE_PIECE = 4096;
// Bytes of a text painted at most: far wider than the widest area.
constexpr std::size_t MAX_TEXT_BYTES = 65536;

// Dash lengths are multiples of the line width: a length of 4 at width 3 becomes 12. A count of 0
// gives a solid line. Dashes need butt ends, since round caps would lengthen each dash by a whole
// line width and eat into the gaps.
void set_dash(cairo_t *cr, const DrawCommand &c) {
  const DashPattern d = dash_pattern(c.dash);
  double lengths[4];
  for (int i = 0; i < d.count; ++i)
    lengths[i] = d.lengths[i] * c.width;
  cairo_set_dash(cr, lengths, d.count, 0);
  cairo_set_line_cap(cr, d.count ? CAIRO_LINE_CAP_BUTT : CAIRO_LINE_CAP_ROUND);
}

void paint_lines(cairo_t *cr, const DrawCommand &c, const DrawingState &s) {
  set_dash(cr, c);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, c.width);
  // Stroked in pieces of STROKE_PIECE points that share their end points:
  // cairo's time for one path grows faster than its length where segments
  // cross (3.7 s for 100,000 points of noise in one path, 0.7 s in pieces).
  std::size_t in_path = 0;
  subpixel_pieces(
      c, s.width, s.height,
      [&](double x, double y) {
        cairo_move_to(cr, x + CENTRE, y + CENTRE);
        in_path = 1;
      },
      [&](double x, double y) {
        cairo_line_to(cr, x + CENTRE, y + CENTRE);
        if (++in_path == STROKE_PIECE) {
          cairo_stroke(cr);
          // Stroking empties the path, so the next piece must start again at this point, which
          // counts as its first.
          cairo_move_to(cr, x + CENTRE, y + CENTRE);
          in_path = 1;
        }
      });
  cairo_stroke(cr);
}

void paint_box(cairo_t *cr, const DrawCommand &c, const DrawingState &s) {
  PixelBox b;
  if (!box_pixels(c, s.width, s.height, b))
    return;
  if (c.kind == DRAW_FILLED) {
    // Box corners are inclusive pixels: x1 = 2 and x2 = 5 fill four columns, from edge 2 to edge
    // 6, without blurred borders.
    cairo_rectangle(cr, b.x1, b.y1, b.x2 - b.x1 + 1, b.y2 - b.y1 + 1);
    cairo_fill(cr);
    return;
  }
  set_dash(cr, c);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_set_line_width(cr, c.width);
  // The outline runs through pixel centres, so here there is no + 1: x1 = 2 and x2 = 5 give a line
  // from 2.5 to 5.5, and a stroke of width 1 covers exactly columns 2 to 5.
  cairo_rectangle(cr, b.x1 + CENTRE, b.y1 + CENTRE, b.x2 - b.x1, b.y2 - b.y1);
  cairo_stroke(cr);
}

void paint_markers(cairo_t *cr, const DrawCommand &c, const DrawingState &s) {
  if (c.shape == MARKER_SQUARE) { // whole pixels, as sharp as before
    marker_squares(c, s.width, s.height, [cr](int left, int top, int side) {
      cairo_rectangle(cr, left, top, side, side);
    });
    cairo_fill(cr);
    return;
  }
  const double r = c.size / 2.0;
  double corners[8];
  const int n = marker_polygon(c.shape, c.size, corners);
  const bool stroked = c.shape == MARKER_PLUS || c.shape == MARKER_CROSS;
  // A cross's arms are diagonal, so each offset is shortened to keep the arm r long: size 10 gives
  // r = 5 and offsets of about 3.54.
  const double arm = c.shape == MARKER_CROSS ? r * std::sqrt(0.5) : r;
  marker_centres(c, s.width, s.height, [&](double x, double y) {
    x += CENTRE;
    y += CENTRE;
    switch (c.shape) {
    case MARKER_CIRCLE:
      // Without a new sub-path, cairo_arc would join this circle to the end of the previous one
      // with a line.
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, r, 0, 2 * M_PI);
      break;
    case MARKER_PLUS:
      cairo_move_to(cr, x - arm, y);
      cairo_line_to(cr, x + arm, y);
      cairo_move_to(cr, x, y - arm);
      cairo_line_to(cr, x, y + arm);
      break;
    case MARKER_CROSS:
      cairo_move_to(cr, x - arm, y - arm);
      cairo_line_to(cr, x + arm, y + arm);
      cairo_move_to(cr, x - arm, y + arm);
      cairo_line_to(cr, x + arm, y - arm);
      break;
    default:
      cairo_move_to(cr, x + corners[0], y + corners[1]);
      for (int i = 1; i < n; ++i)
        cairo_line_to(cr, x + corners[2 * i], y + corners[2 * i + 1]);
      cairo_close_path(cr);
    }
  });
  if (stroked) {
    // The context may still hold an earlier command's dashes and caps, so they are set afresh.
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_width(cr, marker_stroke(c.size));
    cairo_stroke(cr);
  } else {
    cairo_fill(cr);
  }
}

void paint_text(cairo_t *cr, const DrawCommand &c, const DrawingState &s, int font_size) {
  const double px = c.map.px(c.inline_points[0]), py = c.map.py(c.inline_points[1]);
  if (!std::isfinite(px) || !std::isfinite(py) || !*c.text)
    return;
  const int x = clamp_pixel(px, s.width), y = clamp_pixel(py, s.height);
  cairo_set_font_size(cr, c.size > 0 ? c.size : font_size);
  // cairo takes UTF-8 only: another byte would stop the whole picture. A
  // text longer than any area can show is cut (at a character's start) to
  // keep its glyphs' places within cairo's fixed-point range.
  std::string text = utf8_text(c.text);
  if (text.size() > MAX_TEXT_BYTES) {
    std::size_t end = MAX_TEXT_BYTES;
    // Steps back over UTF-8 continuation bytes, so the cut falls before a whole character: one
    // starting at byte 65535 is dropped entirely.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
      --end;
    text.resize(end);
  }
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  const double width = extents.x_advance;
  const double shift = c.align == ALIGN_CENTRE ? width / 2 : c.align == ALIGN_RIGHT ? width : 0;
  cairo_save(cr);
  // With the anchor as origin, vertical text turns about it and reads upwards, and the alignment
  // shift below runs along the text in either direction.
  cairo_translate(cr, x, y);
  if (c.vertical)
    cairo_rotate(cr, -M_PI / 2);
  cairo_move_to(cr, std::round(-shift), 0);
  cairo_show_text(cr, text.c_str());
  cairo_restore(cr);
}

} // namespace

void paint_display_list(cairo_t *cr, const DrawingState &s, int font_size) {
  cairo_save(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  for (const DrawCommand &c : s.commands) {
    cairo_set_source_rgb(cr, c.red / 255.0, c.green / 255.0, c.blue / 255.0);
    // A clip can only shrink, so each clipped command gets its own save and restore; otherwise its
    // frame would also limit the commands after it. The frame's right and bottom pixels are
    // included.
    if (c.clipped) {
      cairo_save(cr);
      const Frame &f = c.frame;
      cairo_rectangle(cr, f.left, f.top, f.right - f.left + 1, f.bottom - f.top + 1);
      cairo_clip(cr);
    }
    switch (c.kind) {
    case DRAW_LINES:
      paint_lines(cr, c, s);
      break;
    case DRAW_BOX:
    case DRAW_FILLED:
      paint_box(cr, c, s);
      break;
    case DRAW_MARKERS:
      paint_markers(cr, c, s);
      break;
    case DRAW_TEXT:
      paint_text(cr, c, s, font_size);
      break;
    case DRAW_IMAGE:
      paint_image(cr, c, s);
      break;
    }
    if (c.clipped)
      cairo_restore(cr);
  }
  cairo_restore(cr);
}

Picture::~Picture() {
  if (surface_)
    cairo_surface_destroy(surface_);
}

int Picture::stride() const {
  return surface_ ? cairo_image_surface_get_stride(surface_) : 0;
}

// The returned pointer belongs to the surface and lasts until the size changes or the Picture is
// destroyed. A different font_size alone does not repaint; stale() must be called first.
const std::uint32_t *Picture::pixels(const DrawingState &s, int font_size) {
  if (s.width <= 0 || s.height <= 0)
    return nullptr;
  if (surface_ && (cairo_image_surface_get_width(surface_) != s.width ||
                   cairo_image_surface_get_height(surface_) != s.height)) {
    cairo_surface_destroy(surface_);
    surface_ = nullptr;
  }
  if (!surface_) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, s.width, s.height);
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
      // cairo returns an error surface rather than null, so it is released and forgotten, letting
      // the next call try again.
      cairo_surface_destroy(surface_);
      surface_ = nullptr;
      return nullptr;
    }
    stale_ = true;
  }
  if (stale_) {
    cairo_t *cr = cairo_create(surface_);
    paint_display_list(cr, s, font_size);
    cairo_destroy(cr);
    // Pending drawing must reach memory before the bytes are read directly.
    cairo_surface_flush(surface_);
    stale_ = false;
  }
  return reinterpret_cast<const std::uint32_t *>(cairo_image_surface_get_data(surface_));
}

bool picture_rgb(Picture &p, const DrawingState &s, int font_size,
                 std::vector<unsigned char> &rgb) {
  const std::uint32_t *pixels = p.pixels(s, font_size);
  if (!pixels)
    return false;
  rgb.resize(static_cast<std::size_t>(s.width) * s.height * 3);
  // Rows are stepped by cairo's stride, which need not equal the width.
  const std::size_t words = static_cast<std::size_t>(p.stride()) / 4;
  unsigned char *out = rgb.data();
  for (int y = 0; y < s.height; ++y) {
    const std::uint32_t *row = pixels + y * words;
    for (int x = 0; x < s.width; ++x) {
      *out++ = static_cast<unsigned char>(row[x] >> 16);
      *out++ = static_cast<unsigned char>(row[x] >> 8);
      *out++ = static_cast<unsigned char>(row[x]);
    }
  }
  return true;
}

} // namespace apptk::fltk
