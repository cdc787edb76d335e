#include "svg_writer.h"

#include "image_svg.h"
#include "pixel_path.h"
#include "utf8.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

namespace apptk {

namespace {

void colour(std::FILE *out, const char *what, const DrawCommand &c) {
  std::fprintf(out, " %s=\"#%02x%02x%02x\"", what, c.red, c.green, c.blue);
}

void stroke(std::FILE *out, const DrawCommand &c, const char *join) {
  colour(out, "stroke", c);
  std::fprintf(out, " stroke-width=\"%d\" fill=\"none\"", c.width);
  const DashPattern d = dash_pattern(c.dash);
  if (d.count) {
    std::fputs(" stroke-dasharray=\"", out);
    for (int i = 0; i < d.count; ++i)
      std::fprintf(out, "%s%g", i ? "," : "", d.lengths[i] * c.width);
    std::fprintf(out, "\" stroke-linejoin=\"%s\" stroke-linecap=\"butt\"", join);
  } else if (c.width > 1) {
    std::fprintf(out, " stroke-linejoin=\"%s\" stroke-linecap=\"%s\"", join,
                 *join == 'r' ? "round" : "square");
  }
}

// The most points one polyline element holds: a longer run comes in
// elements that share their end points, so that no attribute grows past
// what SVG readers take (libxml2 refuses one above 10 MB).
constexpr std::uint32_t SVG_POLYLINE_POINTS = 4096;

// One run of finite points as polyline elements. A point written as the one
// before it is dropped; a run that leaves one point keeps it twice (a dot,
// as the screen draws it). A dashed line goes on where the element before
// it ended.
void polyline_run(std::FILE *out, const DrawCommand &c, std::uint32_t first, std::uint32_t end) {
  const float *xy = c.xy();
  const DashPattern d = dash_pattern(c.dash);
  double period = 0;
  for (int i = 0; i < d.count; ++i)
    period += d.lengths[i] * c.width;
  // Room for two doubles in %.2f whatever their size (309 digits each).
  constexpr std::size_t ROOM = 2 * (DBL_MAX_10_EXP + 8);
  std::string points;
  char last[ROOM] = "";
  std::uint32_t in_element = 0;
  double before = 0, length = 0, last_x = 0, last_y = 0; // pixels along the run
  const auto flush = [&] {
    std::fprintf(out, "<polyline points=\"%s\"", points.c_str());
    stroke(out, c, "round");
    if (period > 0 && before > 0)
      std::fprintf(out, " stroke-dashoffset=\"%.6f\"", std::fmod(before, period));
    std::fputs("/>\n", out);
  };
  for (std::uint32_t k = first; k < end; ++k) {
    char text[ROOM];
    std::snprintf(text, sizeof text, "%.2f,%.2f", c.map.px(xy[2 * k]), c.map.py(xy[2 * k + 1]));
    if (in_element > 0 && std::strcmp(text, last) == 0)
      continue;
    double x = 0, y = 0;
    std::sscanf(text, "%lf,%lf", &x, &y);
    if (in_element == SVG_POLYLINE_POINTS) { // the next element starts where this one ends
      flush();
      before += length;
      length = 0;
      points = last;
      in_element = 1;
    }
    if (in_element > 0) {
      length += std::hypot(x - last_x, y - last_y);
      points += ' ';
    }
    points += text;
    ++in_element;
    std::memcpy(last, text, sizeof text);
    last_x = x;
    last_y = y;
  }
  if (in_element == 1)
    points += std::string(" ") + last;
  flush();
}

void polylines(std::FILE *out, const DrawCommand &c) {
  const float *xy = c.xy();
  std::uint32_t i = 0;
  while (i < c.count) {
    // Elements for each run of two or more finite points.
    std::uint32_t end = i;
    while (end < c.count && std::isfinite(c.map.px(xy[2 * end])) &&
           std::isfinite(c.map.py(xy[2 * end + 1])))
      ++end;
    if (end - i >= 2)
      polyline_run(out, c, i, end);
    i = end + 1;
  }
}

// A box as the screen has it: whole pixels from corner to corner, both included.
void box(std::FILE *out, const DrawCommand &c) {
  const float *xy = c.xy();
  double x1 = std::rint(c.map.px(xy[0])), x2 = std::rint(c.map.px(xy[2]));
  double y1 = std::rint(c.map.py(xy[1])), y2 = std::rint(c.map.py(xy[3]));
  if (!std::isfinite(x1 + x2 + y1 + y2))
    return;
  if (x2 < x1)
    std::swap(x1, x2);
  if (y2 < y1)
    std::swap(y1, y2);
  if (c.kind == DRAW_FILLED) {
    std::fprintf(out, "<rect x=\"%.0f\" y=\"%.0f\" width=\"%.0f\" height=\"%.0f\"", x1 - 0.5,
                 y1 - 0.5, x2 - x1 + 1, y2 - y1 + 1);
    colour(out, "fill", c);
  } else {
    std::fprintf(out, "<rect x=\"%.0f\" y=\"%.0f\" width=\"%.0f\" height=\"%.0f\"", x1, y1, x2 - x1,
                 y2 - y1);
    stroke(out, c, "miter");
  }
  std::fputs("/>\n", out);
}

void markers(std::FILE *out, const DrawCommand &c) {
  const float *xy = c.xy();
  const double r = c.size / 2.0;
  double corners[8];
  const int n = marker_polygon(c.shape, c.size, corners);
  for (std::uint32_t i = 0; i < c.count; ++i) {
    double x = c.map.px(xy[2 * i]), y = c.map.py(xy[2 * i + 1]);
    if (!std::isfinite(x) || !std::isfinite(y))
      continue;
    switch (c.shape) {
    case MARKER_SQUARE: // whole pixels, as the screen has it
      x = std::rint(x);
      y = std::rint(y);
      std::fprintf(out, "<rect x=\"%.1f\" y=\"%.1f\" width=\"%d\" height=\"%d\"",
                   x - c.size / 2 - 0.5, y - c.size / 2 - 0.5, c.size, c.size);
      colour(out, "fill", c);
      break;
    case MARKER_CIRCLE:
      std::fprintf(out, "<circle cx=\"%.2f\" cy=\"%.2f\" r=\"%g\"", x, y, r);
      colour(out, "fill", c);
      break;
    case MARKER_PLUS:
    case MARKER_CROSS: {
      const double a = c.shape == MARKER_CROSS ? r * std::sqrt(0.5) : r;
      if (c.shape == MARKER_PLUS)
        std::fprintf(out, "<path d=\"M%.2f %.2fH%.2fM%.2f %.2fV%.2f\"", x - a, y, x + a, x, y - a,
                     y + a);
      else
        std::fprintf(out, "<path d=\"M%.2f %.2fL%.2f %.2fM%.2f %.2fL%.2f %.2f\"", x - a, y - a,
                     x + a, y + a, x - a, y + a, x + a, y - a);
      colour(out, "stroke", c);
      std::fprintf(out, " stroke-width=\"%g\" fill=\"none\"", marker_stroke(c.size));
      break;
    }
    default:
      std::fputs("<polygon points=\"", out);
      for (int k = 0; k < n; ++k)
        std::fprintf(out, "%s%.2f,%.2f", k ? " " : "", x + corners[2 * k], y + corners[2 * k + 1]);
      std::fputc('"', out);
      colour(out, "fill", c);
    }
    std::fputs("/>\n", out);
  }
}

// Groups of world commands clipped to their plot frame: one clip path a
// frame, one group for each run of commands with that frame.
class Clips {
public:
  explicit Clips(std::FILE *out) : out_(out) {}
  void before(const DrawCommand &c) {
    if (!c.clipped) {
      close();
      return;
    }
    if (open_ && same(c.frame, frame_))
      return;
    close();
    if (!defined_ || !same(c.frame, frame_)) {
      frame_ = c.frame;
      defined_ = true;
      ++id_;
      // Pixel edges in the group's half-pixel shift; width first, so that
      // readers of the frame's rect (x= first) pass this one by.
      std::fprintf(out_,
                   "<clipPath id=\"frame%d\"><rect width=\"%d\" height=\"%d\" x=\"%.1f\" "
                   "y=\"%.1f\"/></clipPath>\n",
                   id_, frame_.right - frame_.left + 1, frame_.bottom - frame_.top + 1,
                   frame_.left - 0.5, frame_.top - 0.5);
    }
    std::fprintf(out_, "<g clip-path=\"url(#frame%d)\">\n", id_);
    open_ = true;
  }
  void close() {
    if (open_)
      std::fputs("</g>\n", out_);
    open_ = false;
  }

private:
  static bool same(const Frame &a, const Frame &b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
  }
  std::FILE *out_;
  Frame frame_{};
  bool defined_ = false, open_ = false;
  int id_ = 0;
};

void text(std::FILE *out, const DrawCommand &c, const char *family, int size) {
  const double x = std::rint(c.map.px(c.inline_points[0]));
  const double y = std::rint(c.map.py(c.inline_points[1]));
  if (!std::isfinite(x) || !std::isfinite(y))
    return;
  static const char *const anchors[] = {"start", "middle", "end"};
  // The group's half-pixel shift is undone: a baseline sits on a pixel edge.
  std::fprintf(out, "<text x=\"%.1f\" y=\"%.1f\" font-family=\"%s\" font-size=\"%d\"", x - 0.5,
               y - 0.5, family, c.size > 0 ? c.size : size);
  colour(out, "fill", c);
  if (c.align != ALIGN_LEFT)
    std::fprintf(out, " text-anchor=\"%s\"", anchors[c.align]);
  if (c.vertical)
    std::fprintf(out, " transform=\"rotate(-90 %.1f %.1f)\"", x - 0.5, y - 0.5);
  std::fprintf(out, ">%s</text>\n", xml_text(c.text).c_str());
}

} // namespace

std::string xml_text(const char *text) {
  std::string out;
  for (char ch : utf8_text(text)) {
    const unsigned char b = static_cast<unsigned char>(ch);
    if (b == '&')
      out += "&amp;";
    else if (b == '<')
      out += "&lt;";
    else if (b == '>')
      out += "&gt;";
    else if (b >= 0x20 || b == '\t' || b == '\n')
      out += ch;
  }
  return out;
}

bool write_svg(std::FILE *out, const DrawingState &s, const char *font_family, int font_size) {
  std::fprintf(out,
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" "
               "viewBox=\"0 0 %d %d\">\n"
               "<rect width=\"%d\" height=\"%d\" fill=\"#ffffff\"/>\n"
               "<g transform=\"translate(0.5,0.5)\">\n",
               s.width, s.height, s.width, s.height, s.width, s.height);
  Clips clips(out);
  for (const DrawCommand &c : s.commands) {
    clips.before(c);
    switch (c.kind) {
    case DRAW_LINES:
      polylines(out, c);
      break;
    case DRAW_MARKERS:
      markers(out, c);
      break;
    case DRAW_BOX:
    case DRAW_FILLED:
      box(out, c);
      break;
    case DRAW_TEXT:
      text(out, c, font_family, font_size);
      break;
    case DRAW_IMAGE:
      if (!write_svg_image(out, c))
        return false;
      break;
    }
  }
  clips.close();
  std::fputs("</g>\n</svg>\n", out);
  return !std::ferror(out);
}

} // namespace apptk
