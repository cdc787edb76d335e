// The drawing operations every backend shares: edits of the display list,
// the click's point and saving as PNG or SVG. The backend creates the
// area, draws it and renders its pixels (drawing_backend.h).
#include "contours.h"
#include "drawing_backend.h"
#include "drawing_records.h"
#include "image.h"
#include "png_writer.h"
#include "safe_file.h"
#include "svg_writer.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <new>
#include <string>

namespace apptk {
namespace {

// Runs an edit of the display list and shows its result.
template <typename Edit> int edit(Control *c, Edit e) {
  // drawing_state_of gives null for a control that holds no drawing, so e runs only on a real
  // list. Operations that add or drop commands come through here; the attribute setters below do
  // not, since they only change what later commands copy.
  DrawingState *s = drawing_state_of(c);
  if (!s)
    return APP_DRAW_NOT_A_DRAWING;
  const int result = e(*s);
  // The redraw does not depend on result; the caller still gets the edit's own code.
  backend_redraw_drawing(c);
  return result;
}

// The name ends in suffix (".svg"), in any case.
bool ends_with(const char *path, const char *suffix) {
  const std::size_t n = std::strlen(path), k = std::strlen(suffix);
  // Without this test path + n - k would point before the start of a name shorter than the suffix.
  if (n < k)
    return false;
  std::string end(path + n - k);
  // Only the copied end is lowered, so suffix must be given in lower case: "Plot.SVG" has n = 8
  // and k = 4, and its ".SVG" becomes ".svg". The unsigned char matters because tolower is
  // undefined for negative values other than EOF.
  std::transform(end.begin(), end.end(), end.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return end == suffix;
}

// The name's ending picks the format, and one that is neither .pdf nor .svg gets a PNG. On false,
// why holds the reason.
bool save(Control *c, const DrawingState &s, const char *path, std::string &why) {
  if (s.width <= 0 || s.height <= 0) {
    why = "the drawing area has no pixels";
    return false;
  }
  if (ends_with(path, ".pdf")) {
    // The backend's writer is tested before write_whole_file is called, so a system without PDF
    // gets a message and no write is started.
    if (!backend_pdf_writer()) {
      why = std::string("cannot write ") + path +
            ": PDF is not written on this system; save as .png or .svg";
      return false;
    }
    return write_whole_file(
        path,
        [&](std::FILE *out, std::string &reason) { return backend_pdf_writer()(c, s, out, reason); },
        why);
  }
  if (ends_with(path, ".svg"))
    return write_whole_file(
        path,
        [&](std::FILE *out, std::string &reason) {
          if (write_svg(out, s, backend_svg_fonts(), c->font->size))
            return true;
          // write_svg tells only success or failure, so the reason comes from errno, which must be
          // read before another library call can change it.
          reason = std::strerror(errno);
          return false;
        },
        why);
  // The pixels are rendered before write_whole_file is called, so a failed rendering never gets as
  // far as the file.
  std::vector<unsigned char> rgb;
  if (!backend_render_rgb(c, s, rgb)) {
    why = "the system could not draw the picture";
    return false;
  }
  return write_whole_file(
      path,
      [&](std::FILE *out, std::string &reason) {
        return write_png(out, rgb.data(), s.width, s.height, reason);
      },
      why);
}

} // namespace
} // namespace apptk

using namespace apptk;

int app_set_drawing_scale(Control *d, float xmin, float xmax, float ymin, float ymax) {
  return app_set_drawing_scale_d(d, xmin, xmax, ymin, ymax);
}

int app_set_drawing_scale_d(Control *d, double xmin, double xmax, double ymin, double ymax) {
  DrawingState *s = drawing_state_of(d);
  if (!s)
    return APP_DRAW_NOT_A_DRAWING;
  // Read before set_scale, which clears view.moved when the new scale differs from the one in
  // force. With 0 to 10 set and the user zoomed in, setting 0 to 10 again keeps the zoom and needs
  // no redraw; setting 0 to 20 drops it and maps the old commands again, which must be shown. A
  // refused scale leaves the view alone.
  const bool was_moved = s->view.moved;
  const int result = set_scale(*s, xmin, xmax, ymin, ymax);
  if (was_moved && !s->view.moved) // the user's view gave way to the program's scale
    backend_redraw_drawing(d);
  return result;
}

int app_set_drawing_color(Control *d, int red, int green, int blue) {
  DrawingState *s = drawing_state_of(d);
  if (!s)
    return APP_DRAW_NOT_A_DRAWING;
  set_color(*s, red, green, blue);
  return APP_DRAW_OK;
}

// The limit follows the area's size at this call: 300 by 200 pixels allow 2 * 300 + 2 = 602, and
// an area without pixels allows 4. Widths below 1 become 1 in set_line_width.
int app_set_line_width(Control *d, int width) {
  DrawingState *s = drawing_state_of(d);
  if (!s)
    return APP_DRAW_NOT_A_DRAWING;
  // A line twice as wide as the area covers all of it wherever it runs
  // inside (an antialiased edge on the area's border would show otherwise);
  // the window systems take a width only up to 16 bits.
  set_line_width(*s, std::min(width, 2 * std::max({s->width, s->height, 1}) + 2));
  return APP_DRAW_OK;
}

int app_set_line_style(Control *d, int style) {
  DrawingState *s = drawing_state_of(d);
  if (!s)
    return APP_DRAW_NOT_A_DRAWING;
  return set_line_style(*s, style) ? APP_DRAW_OK : APP_DRAW_BAD_VALUE;
}

int app_set_marker(Control *d, int shape, int size) {
  DrawingState *s = drawing_state_of(d);
  if (!s)
    return APP_DRAW_NOT_A_DRAWING;
  return set_marker(*s, shape, size) ? APP_DRAW_OK : APP_DRAW_BAD_VALUE;
}

int app_set_text_size(Control *d, int size) {
  DrawingState *s = drawing_state_of(d);
  if (!s)
    return APP_DRAW_NOT_A_DRAWING;
  // A size of 0, the initial state that means the area's font, is refused here like other values
  // out of range.
  return set_text_size(*s, size) ? APP_DRAW_OK : APP_DRAW_BAD_VALUE;
}

int app_draw_line(Control *d, float x1, float y1, float x2, float y2) {
  // add_line takes no legend entry, so a pending legend text waits for the next polyline or
  // markers.
  return edit(d, [&](DrawingState &s) { return add_line(s, x1, y1, x2, y2); });
}

int app_draw_polyline(Control *d, int n, const float *x, const float *y) {
  // Fewer than two points add nothing, return success and leave the legend text pending.
  return edit(d, [&](DrawingState &s) { return add_points(s, DRAW_LINES, n, x, y); });
}

int app_draw_markers(Control *d, int n, const float *x, const float *y) {
  return edit(d, [&](DrawingState &s) { return add_points(s, DRAW_MARKERS, n, x, y); });
}

int app_draw_polyline_at(Control *d, double x0, double y0, int n, const float *dx,
                         const float *dy) {
  // The offsets stay floats and the origin is added in double when mapping. Near 1e9 neighbouring
  // floats are 64 apart, so an offset of 0.25 would vanish if the sum were stored as a float.
  return edit(d, [&](DrawingState &s) { return add_points_at(s, DRAW_LINES, x0, y0, n, dx, dy); });
}

int app_draw_markers_at(Control *d, double x0, double y0, int n, const float *dx, const float *dy) {
  return edit(d,
              [&](DrawingState &s) { return add_points_at(s, DRAW_MARKERS, x0, y0, n, dx, dy); });
}

int app_draw_box(Control *d, float x1, float y1, float x2, float y2, int fill) {
  // Only exactly 1 fills; other values give the outline.
  return edit(d, [&](DrawingState &s) { return add_box(s, x1, y1, x2, y2, fill == 1); });
}

int app_draw_text(Control *d, float x, float y, const char *text) {
  return edit(d, [&](DrawingState &s) { return add_text(s, x, y, text); });
}

int app_draw_axes(Control *d, const char *xlabel, const char *ylabel) {
  return edit(d, [&](DrawingState &s) { return add_axes(s, xlabel, ylabel); });
}

int app_draw_image(Control *d, int nx, int ny, const float *z, float zmin, float zmax, float x1,
                   float y1, float x2, float y2) {
  return edit(d,
              [&](DrawingState &s) { return add_image(s, nx, ny, z, zmin, zmax, x1, y1, x2, y2); });
}

int app_set_color_map(Control *d, const char *name) {
  DrawingState *s = drawing_state_of(d);
  if (!s)
    return APP_DRAW_NOT_A_DRAWING;
  return set_color_map(*s, name) ? APP_DRAW_OK : APP_DRAW_BAD_VALUE;
}

int app_draw_color_bar(Control *d, const char *label) {
  return edit(d, [&](DrawingState &s) { return add_color_bar(s, label); });
}

int app_draw_contours(Control *d, int nx, int ny, const float *z, int nlev, const float *levels,
                      float x1, float y1, float x2, float y2) {
  return edit(d, [&](DrawingState &s) {
    // Grid only points at the caller's z, which must stay valid during the call.
    return add_contours(s, Grid{nx, ny, z, x1, y1, x2, y2}, nlev, levels);
  });
}

int app_clear_drawing(Control *d) {
  return edit(d, [](DrawingState &s) {
    // The scale, view, colours and line attributes outlive the clearing; the axes, legend entries,
    // pending legend text and the colour bar's margin do not.
    clear(s);
    return APP_DRAW_OK;
  });
}

int app_get_drawing_point(Control *d, float *x, float *y) {
  DrawingState *s = drawing_state_of(d);
  if (!s)
    return APP_DRAW_NOT_A_DRAWING;
  if (!s->clicked)
    return APP_DRAW_NO_CLICK;
  // The click is kept in pixels and converted with the mapping of this moment, so a zoom or new
  // scale since the click changes the answer. The click is not used up; asking again works.
  unmap(*s, s->click_x, s->click_y, x, y);
  return APP_DRAW_OK;
}

int app_save_drawing(Control *d, const char *path, char *why, int why_size) {
  DrawingState *s = drawing_state_of(d);
  std::string reason;
  int result = APP_DRAW_OK;
  if (!s) {
    reason = "not a drawing";
    result = APP_DRAW_NOT_A_DRAWING;
  } else {
    // Strings and the pixel buffer can throw bad_alloc, which is turned into a result code here
    // rather than passed to the caller.
    try {
      if (!save(d, *s, path ? path : "", reason))
        result = APP_DRAW_NOT_SAVED;
    } catch (const std::bad_alloc &) {
      reason = "out of memory for the picture";
      result = APP_DRAW_NOT_SAVED;
    }
  }
  // The buffer is written only on failure. strncpy adds no end mark when it cuts the text, hence
  // the explicit one: with why_size 8, "not a drawing" arrives as "not a d".
  if (result != APP_DRAW_OK && why && why_size > 0) {
    std::strncpy(why, reason.c_str(), why_size - 1);
    why[why_size - 1] = '\0';
  }
  return result;
}

// Series and decoration.

int app_set_legend_text(Control *d, const char *text) {
  DrawingState *s = drawing_state_of(d);
  if (!s)
    return APP_DRAW_NOT_A_DRAWING;
  return set_legend_text(*s, text) ? APP_DRAW_OK : APP_DRAW_NO_MEMORY;
}

int app_draw_legend(Control *d, int position) {
  return edit(d, [&](DrawingState &s) {
    // The entries' texts measured in the area's font, in which they are drawn.
    for (LegendEntry &e : s.legend)
      e.text_width = app_font_width(d->font, e.text.c_str(), static_cast<int>(e.text.size()));
    // Entries start with a width of 0, so they are measured first. Remaking the legend at a new
    // size uses the stored entries and line height, with no font at hand.
    return add_legend(s, position, app_font_height(d->font));
  });
}

int app_draw_grid(Control *d) {
  return edit(d, [](DrawingState &s) { return add_grid(s); });
}

int app_draw_title(Control *d, const char *text) {
  return edit(d, [&](DrawingState &s) { return add_title(s, text); });
}

int app_draw_error_bars(Control *d, int n, const float *x, const float *y, const float *dy) {
  return edit(d, [&](DrawingState &s) { return add_error_bars(s, n, x, y, dy); });
}

int app_scale_to_data(Control *d, int n, const float *x, const float *y) {
  DrawingState *s = drawing_state_of(d);
  // Log axes must be asked for beforehand, as they decide which points count and how the ends are
  // rounded. Without a usable point the old scale stays.
  return s ? scale_to_data(*s, n, x, y) : APP_DRAW_NOT_A_DRAWING;
}

int app_set_log_scale(Control *d, int xlog, int ylog) {
  DrawingState *s = drawing_state_of(d);
  if (!s)
    return APP_DRAW_NOT_A_DRAWING;
  // Only exactly 1 means log. The scale in force keeps its axes until the next one is set.
  set_log_scale(*s, xlog == 1, ylog == 1);
  return APP_DRAW_OK;
}
