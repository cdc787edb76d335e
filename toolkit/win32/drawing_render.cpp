#include "drawing_render.h"

#include "drawing_image.h"

#include "internal.h"
#include "pixel_path.h"
#include "utf8.h"

#include <cmath>
#include <cstring>
#include <string>

namespace apptk {

namespace {

static_assert(sizeof(PixelPoint) == sizeof(POINT), "a pixel point is a GDI point");

COLORREF colour_of(const DrawCommand &c) {
  return RGB(c.red, c.green, c.blue);
}

// Width 1 is GDI's one-pixel cosmetic pen; wider ones are geometric, with
// round joins and caps for lines, mitred joins and square caps for boxes.
HPEN pen_of(const DrawCommand &c, bool round) {
  LOGBRUSH brush = {BS_SOLID, colour_of(c), 0};
  const DashPattern d = dash_pattern(c.dash);
  if (d.count) { // the dash pattern in pixels, flat ends
    DWORD lengths[4];
    for (int i = 0; i < d.count; ++i)
      lengths[i] = static_cast<DWORD>(std::lround(d.lengths[i] * c.width));
    return ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT |
                            (round ? PS_JOIN_ROUND : PS_JOIN_MITER),
                        static_cast<DWORD>(c.width), &brush, static_cast<DWORD>(d.count), lengths);
  }
  if (c.width <= 1)
    return CreatePen(PS_SOLID, 1, colour_of(c));
  const DWORD ends = round ? PS_ENDCAP_ROUND | PS_JOIN_ROUND : PS_ENDCAP_SQUARE | PS_JOIN_MITER;
  return ExtCreatePen(PS_GEOMETRIC | PS_SOLID | ends, static_cast<DWORD>(c.width), &brush, 0,
                      nullptr);
}

// Selects a GDI object for one command and deletes it afterwards.
class Selected {
public:
  Selected(HDC dc, HGDIOBJ object) : dc_(dc), object_(object), old_(SelectObject(dc, object)) {}
  ~Selected() {
    SelectObject(dc_, old_);
    DeleteObject(object_);
  }
  Selected(const Selected &) = delete;
  Selected &operator=(const Selected &) = delete;

private:
  HDC dc_;
  HGDIOBJ object_, old_;
};

// buffer and points are reused from command to command.
void draw_lines(HDC dc, const DrawCommand &c, const DrawingState &s,
                std::vector<PixelPoint> &buffer, std::vector<POINT> &points) {
  Selected pen(dc, pen_of(c, true));
  const COLORREF colour = colour_of(c);
  pixel_pieces(c, s.width, s.height, 0, 0, buffer,
               [&](const PixelPoint *p, std::size_t n, bool dot) {
                 if (dot && c.width > 1) {
                   const int l = p[0].x - c.width / 2, t = p[0].y - c.width / 2;
                   HBRUSH brush = CreateSolidBrush(colour);
                   RECT r = {l, t, l + c.width, t + c.width};
                   HRGN round = CreateEllipticRgnIndirect(&r);
                   FillRgn(dc, round, brush);
                   DeleteObject(round);
                   DeleteObject(brush);
                   return;
                 }
                 if (!dot) {
                   points.resize(n);
                   std::memcpy(points.data(), p, n * sizeof(POINT));
                   Polyline(dc, points.data(), static_cast<int>(n));
                 }
                 // GDI's thin lines leave out their last pixel; X's do not.
                 if (c.width <= 1 && c.dash == LINE_SOLID)
                   SetPixelV(dc, p[n - 1].x, p[n - 1].y, colour);
               });
}

void draw_box(HDC dc, const DrawCommand &c, const DrawingState &s) {
  PixelBox b;
  if (!box_pixels(c, s.width, s.height, b))
    return;
  if (c.kind == DRAW_FILLED) {
    HBRUSH brush = CreateSolidBrush(colour_of(c));
    RECT r = {b.x1, b.y1, b.x2 + 1, b.y2 + 1};
    FillRect(dc, &r, brush);
    DeleteObject(brush);
    return;
  }
  Selected pen(dc, pen_of(c, false));
  if (c.width <= 1) { // the outline on columns x1 and x2, rows y1 and y2
    HGDIOBJ old = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, b.x1, b.y1, b.x2 + 1, b.y2 + 1);
    SelectObject(dc, old);
    return;
  }
  POINT corners[5] = {{b.x1, b.y1}, {b.x2, b.y1}, {b.x2, b.y2}, {b.x1, b.y2}, {b.x1, b.y1}};
  Polyline(dc, corners, 5);
}

void draw_markers(HDC dc, const DrawCommand &c, const DrawingState &s) {
  HBRUSH brush = CreateSolidBrush(colour_of(c));
  if (c.shape == MARKER_SQUARE) {
    marker_squares(c, s.width, s.height, [&](int left, int top, int side) {
      RECT r = {left, top, left + side, top + side};
      FillRect(dc, &r, brush);
    });
    DeleteObject(brush);
    return;
  }
  const double r = c.size / 2.0;
  double corners[8];
  const int n = marker_polygon(c.shape, c.size, corners);
  const bool stroked = c.shape == MARKER_PLUS || c.shape == MARKER_CROSS;
  const int thick = static_cast<int>(std::lround(marker_stroke(c.size)));
  HPEN pen = stroked ? CreatePen(PS_SOLID, thick, colour_of(c)) : CreatePen(PS_NULL, 0, 0);
  HGDIOBJ old_pen = SelectObject(dc, pen), old_brush = SelectObject(dc, brush);
  const double arm = c.shape == MARKER_CROSS ? r * std::sqrt(0.5) : r;
  auto at = [](double v) { return static_cast<int>(std::lround(v)); };
  marker_centres(c, s.width, s.height, [&](double x, double y) {
    x += 0.5; // GDI's pixel edges: the centre of pixel x is x + 0.5
    y += 0.5;
    switch (c.shape) {
    case MARKER_CIRCLE: { // in the pixels of a square marker
      const int left = at(x - 0.5) - c.size / 2, top = at(y - 0.5) - c.size / 2;
      Ellipse(dc, left, top, left + c.size, top + c.size);
      break;
    }
    case MARKER_PLUS:
    case MARKER_CROSS: {
      const int dy = c.shape == MARKER_CROSS ? at(arm) : 0;
      MoveToEx(dc, at(x - arm), at(y - dy), nullptr);
      LineTo(dc, at(x + arm), at(y + dy));
      MoveToEx(dc, at(x - (c.shape == MARKER_CROSS ? arm : 0)), at(y + arm), nullptr);
      LineTo(dc, at(x + (c.shape == MARKER_CROSS ? arm : 0)), at(y - arm));
      break;
    }
    default: {
      POINT p[4];
      for (int i = 0; i < n; ++i)
        p[i] = POINT{at(x + corners[2 * i]), at(y + corners[2 * i + 1])};
      Polygon(dc, p, n);
    }
    }
  });
  SelectObject(dc, old_pen);
  SelectObject(dc, old_brush);
  DeleteObject(pen);
  DeleteObject(brush);
}

// A drawing's text as the system's UTF-16, read as every renderer reads it.
std::wstring wide_text(const char *text) {
  const std::string utf8 = utf8_text(text);
  const int n = static_cast<int>(utf8.size());
  const int count = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), n, nullptr, 0);
  std::wstring out(static_cast<std::size_t>(count), L'\0');
  if (count > 0)
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), n, &out[0], count);
  return out;
}

void draw_text(HDC dc, const DrawCommand &c, const DrawingState &s, const AppFont *area_font) {
  AppFont sized; // a text size of its own: the area's face at that size
  const AppFont *font = area_font;
  if (c.size > 0 && area_font && c.size != area_font->size) {
    sized = *area_font;
    sized.size = c.size;
    font = &sized;
  }
  const double px = c.map.px(c.inline_points[0]), py = c.map.py(c.inline_points[1]);
  if (!std::isfinite(px) || !std::isfinite(py) || !*c.text)
    return;
  const int x = clamp_pixel(px, s.width), y = clamp_pixel(py, s.height);
  const std::wstring wide = wide_text(c.text);
  const int len = static_cast<int>(wide.size());
  HFONT upright = hfont_of(font);
  HGDIOBJ old = SelectObject(dc, upright);
  SIZE size = {0, 0};
  GetTextExtentPoint32W(dc, wide.c_str(), len, &size);
  const int shift = c.align == ALIGN_CENTRE ? size.cx / 2 : c.align == ALIGN_RIGHT ? size.cx : 0;
  SetTextColor(dc, colour_of(c));
  if (c.vertical) { // turned a quarter left: the baseline runs upwards
    LOGFONTA lf;
    GetObjectA(upright, sizeof lf, &lf);
    lf.lfEscapement = lf.lfOrientation = 900;
    HFONT turned = CreateFontIndirectA(&lf);
    SelectObject(dc, turned);
    TextOutW(dc, x, y + shift, wide.c_str(), len);
    SelectObject(dc, upright);
    DeleteObject(turned);
  } else {
    TextOutW(dc, x - shift, y, wide.c_str(), len);
  }
  SelectObject(dc, old);
}

} // namespace

void draw_display_list(HDC dc, const DrawingState &s, const AppFont *font) {
  RECT all = {0, 0, s.width, s.height};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetBkMode(dc, TRANSPARENT);
  SetTextAlign(dc, TA_BASELINE | TA_LEFT | TA_NOUPDATECP);
  std::vector<PixelPoint> buffer;
  std::vector<POINT> points;
  for (const DrawCommand &c : s.commands) {
    if (c.clipped) { // world coordinates: inside the plot frame only
      SaveDC(dc);
      IntersectClipRect(dc, c.frame.left, c.frame.top, c.frame.right + 1, c.frame.bottom + 1);
    }
    switch (c.kind) {
    case DRAW_LINES:
      draw_lines(dc, c, s, buffer, points);
      break;
    case DRAW_BOX:
    case DRAW_FILLED:
      draw_box(dc, c, s);
      break;
    case DRAW_MARKERS:
      draw_markers(dc, c, s);
      break;
    case DRAW_TEXT:
      draw_text(dc, c, s, font);
      break;
    case DRAW_IMAGE:
      draw_image(dc, c, s);
      break;
    }
    if (c.clipped)
      RestoreDC(dc, -1);
  }
}

Picture::Picture(const DrawingState &s, const AppFont *font) : width_(s.width), height_(s.height) {
  if (width_ <= 0 || height_ <= 0)
    return;
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width_;
  info.bmiHeader.biHeight = -height_; // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void *bits = nullptr;
  dc_ = CreateCompatibleDC(nullptr);
  if (!dc_)
    return;
  bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap_ || !bits)
    return;
  old_ = SelectObject(dc_, bitmap_);
  draw_display_list(dc_, s, font);
  GdiFlush(); // GDI may batch: the bits are read directly
  pixels_ = static_cast<std::uint32_t *>(bits);
}

Picture::~Picture() {
  if (old_)
    SelectObject(dc_, old_);
  if (bitmap_)
    DeleteObject(bitmap_);
  if (dc_)
    DeleteDC(dc_);
}

void Picture::rgb(std::vector<unsigned char> &out) const {
  const std::size_t n = static_cast<std::size_t>(width_) * height_;
  out.resize(n * 3);
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint32_t p = pixels_[i];
    out[3 * i] = static_cast<unsigned char>(p >> 16);
    out[3 * i + 1] = static_cast<unsigned char>(p >> 8);
    out[3 * i + 2] = static_cast<unsigned char>(p);
  }
}

} // namespace apptk
