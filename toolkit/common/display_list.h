// A drawing area's display list: what the program drew, kept so that every
// backend can draw it again (screen, PNG, SVG). Backend-neutral.
#ifndef APPTK_DISPLAY_LIST_H
#define APPTK_DISPLAY_LIST_H

#include "app.h"
#include "colormap.h"
#include "view.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace apptk {

// World coordinates to the area's pixels: px = ox + (x - x0) * sx. Kept in
// double so that a narrow scale far from 0 still lands on the right pixel.
// On a log axis x0 and sx are in decades and px = ox + (log10 x - x0) * sx:
// a value <= 0 maps to no pixel (not finite), as a NaN does.
struct Mapping {
  double x0 = 0, sx = 1, ox = 0;
  double y0 = 0, sy = 1, oy = 0;
  double origin_x = 0, origin_y = 0; // added to a command's stored points (less_origin)
  bool xlog = false, ylog = false;
  static double axis(double v, bool log) { return log ? std::log10(v) : v; }
  double px(double x) const { return ox + (axis(x + origin_x, xlog) - x0) * sx; }
  double py(double y) const { return oy + (axis(y + origin_y, ylog) - y0) * sy; }
};

enum DrawKind : std::uint8_t {
  DRAW_LINES,   // a polyline through points (a line is one of two points)
  DRAW_MARKERS, // a small filled square at each point
  DRAW_BOX,     // a rectangle by two corners, outlined
  DRAW_FILLED,  // a rectangle by two corners, filled
  DRAW_TEXT,    // text whose baseline starts, ends or is centred at a point
  // Images of 2-D fields (image.h):
  DRAW_IMAGE // cells filling the rectangle of two corners, coloured by a colour map
};

// The scale set by the program, and where it maps to.
struct Scale {
  bool world = false; // false: pixels of the whole area, y downward
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  bool xlog = false, ylog = false; // base 10 on that axis (both ends > 0)
};

enum TextAlign : std::uint8_t { ALIGN_LEFT, ALIGN_CENTRE, ALIGN_RIGHT };

// app.h's line styles and marker shapes.
enum LineStyle : std::uint8_t {
  LINE_SOLID = APP_LINE_SOLID,
  LINE_DASHED = APP_LINE_DASHED,
  LINE_DOTTED = APP_LINE_DOTTED,
  LINE_DASH_DOT = APP_LINE_DASH_DOT
};
enum MarkerShape : std::uint8_t {
  MARKER_SQUARE = APP_MARKER_SQUARE,
  MARKER_CIRCLE = APP_MARKER_CIRCLE,
  MARKER_TRIANGLE = APP_MARKER_TRIANGLE,
  MARKER_PLUS = APP_MARKER_PLUS,
  MARKER_CROSS = APP_MARKER_CROSS,
  MARKER_DIAMOND = APP_MARKER_DIAMOND
};

constexpr int MARKER_HALF = 2; // the default marker covers 2 * MARKER_HALF + 1 pixels a side

// The dashes of a line style, in multiples of the line width: on, off, ...
// (count 0: solid). Every backend and the SVG draw the same pattern.
struct DashPattern {
  int count;
  double lengths[4];
};
DashPattern dash_pattern(LineStyle style);

// The plot frame of an area: the pixels that XMIN..XMAX, YMAX..YMIN span.
struct Frame {
  int left, top, right, bottom; // inclusive pixel columns and rows
};

// One command. Points are x, y pairs of floats: inline for up to two points,
// else in a block of exactly 2 * count floats that the command owns.
struct DrawCommand {
  DrawKind kind;
  TextAlign align; // text only
  bool vertical;   // text only: drawn upwards, turned a quarter left
  std::uint8_t red, green, blue;
  LineStyle dash;      // lines and box outlines
  MarkerShape shape;   // markers
  std::int16_t size;   // markers: side in pixels; text: pixels, 0 the area's font
  bool clipped;        // drawn in world coordinates: kept inside frame
  Frame frame;         // the plot frame when the command was added
  std::int32_t width;  // line width in pixels, at least 1
  std::uint32_t count; // points
  Mapping map;         // the mapping in force when the command was added
  Scale scale;         // the scale it was drawn in (world false: pixels), mapped anew at a new size
  float inline_points[4];
  float *points; // inline_points, or the owned block
  char *text;    // text only, owned (malloc)
  // Points stored less this origin (double precision callers); map, less it too, puts them back.
  double origin_x, origin_y;
  // Images only: nx * ny cells, row by row from the first corner's row, owned (malloc).
  float *cells;
  std::uint32_t nx, ny;
  float zmin, zmax; // zmin < zmax
  ColorMap color_map;
  const float *xy() const { return count <= 2 ? inline_points : points; }
};

// A series' entry in the legend: its text and how it was drawn.
struct LegendEntry {
  std::string text;
  DrawKind kind; // DRAW_LINES or DRAW_MARKERS
  std::uint8_t red, green, blue;
  LineStyle dash;
  MarkerShape shape;
  int marker_size;
  std::int32_t width;
  int text_width; // pixels in the area's font, measured when the legend is drawn
};

// What a run of pixel commands was made from.
enum RunKind : std::uint8_t {
  RUN_AXES,  // add_axes: xlabel, ylabel
  RUN_GRID,  // add_grid
  RUN_TITLE, // add_title: xlabel holds the title
  RUN_LEGEND // add_legend: position, entries, line_height
};

// The commands add_axes (or a grid, title or legend) made, made again for
// the frame of a new size.
struct AxesRun {
  std::size_t first, count; // in commands
  Scale scale;
  std::string xlabel, ylabel;
  RunKind kind = RUN_AXES;
  int position = 0, line_height = 0; // legend
  std::vector<LegendEntry> entries;  // legend
  // A colour bar (image.h) in place of axes: xlabel its label.
  bool color_bar = false;
  float zmin = 0, zmax = 1;
  ColorMap color_map = MAP_VIRIDIS;
};

// Everything a drawing area keeps.
struct DrawingState {
  int width = 0, height = 0; // of the area, in pixels
  std::vector<DrawCommand> commands;
  std::vector<AxesRun> axes;
  Scale scale;
  Mapping map;
  std::uint8_t red = 0, green = 0, blue = 0;
  std::int32_t line_width = 1;
  LineStyle dash = LINE_SOLID;
  MarkerShape shape = MARKER_SQUARE;
  int marker_size = 2 * MARKER_HALF + 1;
  int text_size = 0;     // 0: the area's font
  bool in_world = false; // commands now are clipped to the frame (a scale is set)
  // Series and decoration: log axes asked for the next scale, the text the
  // next polyline or markers takes into the legend, the entries so far.
  bool next_xlog = false, next_ylog = false;
  std::string legend_text;
  std::vector<LegendEntry> legend;
  // Images: the map of the next image; the frame's right margin, wider once
  // a colour bar is drawn.
  ColorMap color_map = MAP_VIRIDIS;
  int right_margin = APP_PLOT_RIGHT;
  bool clicked = false;
  int click_x = 0, click_y = 0; // pixels of the area
  // Zoom and pan (view.h): what part of the program's scale the frame shows.
  View view;
  DrawingState() = default;
  DrawingState(const DrawingState &) = delete;
  DrawingState &operator=(const DrawingState &) = delete;
  ~DrawingState();
};

// Results of the operations below: app.h's codes.
enum DrawResult {
  DRAWN = APP_DRAW_OK,
  NO_MEMORY = APP_DRAW_NO_MEMORY,
  BAD_SCALE = APP_DRAW_BAD_SCALE,
  NO_SCALE = APP_DRAW_NO_SCALE,
  BAD_LOG_SCALE = APP_DRAW_BAD_LOG_SCALE,
  NO_POINTS = APP_DRAW_NO_DATA
};

Frame plot_frame(int width, int height, int right_margin = APP_PLOT_RIGHT);
inline Frame plot_frame(const DrawingState &s) {
  return plot_frame(s.width, s.height, s.right_margin);
}

// The mapping of a scale onto the frame of an area (its size and margins).
Mapping mapping_of(const Scale &scale, const DrawingState &s);
// Maps the current scale, the world's commands and the axes anew for the
// area's size and view (after either changed).
void map_again(DrawingState &s);

// Refuses (BAD_SCALE) a scale whose ends are equal or not finite, and
// (BAD_LOG_SCALE) an end <= 0 on an axis made log by set_log_scale. A scale
// other than the one in force returns the view to it.
int set_scale(DrawingState &s, double xmin, double xmax, double ymin, double ymax);
// Log (true) or linear axes for the scales set from now on.
void set_log_scale(DrawingState &s, bool xlog, bool ylog);
// The area changed size: a world scale maps onto the new frame, and so
// does every command drawn in a world scale; axes are made again for it.
void set_area_size(DrawingState &s, int width, int height);
// The frame's right margin changed: as a new size.
void set_right_margin(DrawingState &s, int margin);
void set_color(DrawingState &s, int red, int green, int blue); // clamped to 0..255
void set_line_width(DrawingState &s, int width);               // at least 1
// Each refuses (false) a value out of its range and keeps the one in force.
bool set_line_style(DrawingState &s, int style);       // APP_LINE_*
bool set_marker(DrawingState &s, int shape, int size); // APP_MARKER_*, 1..APP_MAX_MARKER_SIZE
bool set_text_size(DrawingState &s, int size);         // 1..APP_MAX_TEXT_SIZE pixels

// Each adds one command with the current mapping and attributes; the
// points are copied. NO_MEMORY leaves the list as it was.
int add_points(DrawingState &s, DrawKind kind, int n, const float *x, const float *y);
// The same for the points (origin_x + x[i], origin_y + y[i]).
int add_points_at(DrawingState &s, DrawKind kind, double origin_x, double origin_y, int n,
                  const float *x, const float *y);
// The same, taking no legend entry (parts of error bars, legends).
int add_points_only(DrawingState &s, DrawKind kind, int n, const float *x, const float *y);
int add_line(DrawingState &s, float x1, float y1, float x2, float y2);
int add_box(DrawingState &s, float x1, float y1, float x2, float y2, bool fill);
int add_text(DrawingState &s, float x, float y, const char *text, TextAlign align = ALIGN_LEFT,
             bool vertical = false);
// The frame, ticks with their values and the labels (axes.cpp).
int add_axes(DrawingState &s, const char *xlabel, const char *ylabel);
// How many tick intervals the axes give the frame's width and height.
int x_tick_intervals(const Frame &f);
int y_tick_intervals(const Frame &f);
// Light lines across the frame at the axes' ticks (NO_SCALE without a
// scale), and a title centred above the frame (axes.cpp).
int add_grid(DrawingState &s);
int add_title(DrawingState &s, const char *title);
// The legend's next entry: the next polyline or markers takes text ("" none).
bool set_legend_text(DrawingState &s, const char *text);
// A box of the entries inside a corner of the frame, APP_LEGEND_* (legend.cpp).
int add_legend(DrawingState &s, int position, int line_height);
// A bar y - dy .. y + dy with caps at each point (error_bars.cpp).
int add_error_bars(DrawingState &s, int n, const float *x, const float *y, const float *dy);
// A scale over the finite points (on a log axis the positive ones), its
// ends rounded out to ticks; NO_POINTS without one (data_scale.cpp).
int scale_to_data(DrawingState &s, int n, const float *x, const float *y);
void clear(DrawingState &s);
// Drops the commands from the n-th on.
void truncate(DrawingState &s, std::size_t n);

// A pixel of the area in the current coordinates.
void unmap(const DrawingState &s, int px, int py, float *x, float *y);

} // namespace apptk

#endif
