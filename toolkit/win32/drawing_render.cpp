#include "drawing_render.h"

#include "drawing_image.h"

#include "internal.h"
#include "pixel_path.h"
#include "utf8.h"

#include <cmath>
#include <gdiplus.h>
#include <string>
#include <utility>

namespace apptk::win32 {

namespace {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

// GDI+'s token while it runs (0: not started).
ULONG_PTR gdiplus_token = 0;

// A pixel's centre: the display list's whole pixel coordinates name pixels,
// and pixel x spans x..x+1, as on the other renderers (see pixel_grid).
constexpr REAL CENTRE = 0.5f;
// A polyline is stroked in pieces that share their end points (round caps
// and joins draw them as one): one call's cost grows much faster than its
// length where its segments cross, so a piece ends after STROKE_PIECE points
// or STROKE_LENGTH pixels of path (|dx| + |dy|). Under Wine, 100,000 points
// of noise 2 pixels wide took 0.57 s in such pieces, 7.7 s for 10,000 in
// pieces of 4,096 points, and 20,000 in one call over 100 s.
constexpr std::size_t STROKE_PIECE = 4096;
constexpr REAL STROKE_LENGTH = 4096;

ARGB colour_of(const DrawCommand &c) {
  return 0xFF000000u | static_cast<ARGB>(c.red) << 16 | static_cast<ARGB>(c.green) << 8 |
         static_cast<ARGB>(c.blue);
}

// A GDI+ object of one command, deleted with it.
template <typename T, GpStatus (*Delete)(T *)> class Owned {
public:
  Owned() = default;
  ~Owned() {
    if (p_)
      Delete(p_);
  }
  Owned(const Owned &) = delete;
  Owned &operator=(const Owned &) = delete;
  T **out() { return &p_; }
  T *get() const { return p_; }

private:
  T *p_ = nullptr;
};
// (Plain functions: GDI+'s own are stdcall on i686.)
GpStatus delete_pen(GpPen *p) {
  return GdipDeletePen(p);
}
GpStatus delete_brush(GpSolidFill *b) {
  return GdipDeleteBrush(b);
}
using PenOf = Owned<GpPen, delete_pen>;
using BrushOf = Owned<GpSolidFill, delete_brush>;

// Width c.width, the line style's dashes in widths with flat ends; solid
// lines get round caps and joins, box outlines mitred joins and square caps.
bool make_pen(PenOf &pen, const DrawCommand &c, bool round) {
  if (GdipCreatePen1(colour_of(c), static_cast<REAL>(c.width), UnitPixel, pen.out()) != Ok)
    return false;
  const DashPattern d = dash_pattern(c.dash);
  if (d.count) {
    REAL lengths[4];
    for (int i = 0; i < d.count; ++i)
      lengths[i] = static_cast<REAL>(d.lengths[i]);
    GdipSetPenDashArray(pen.get(), lengths, d.count);
    GdipSetPenLineCap197819(pen.get(), LineCapFlat, LineCapFlat, DashCapFlat);
  } else if (round) {
    GdipSetPenLineCap197819(pen.get(), LineCapRound, LineCapRound, DashCapRound);
  } else {
    GdipSetPenLineCap197819(pen.get(), LineCapSquare, LineCapSquare, DashCapFlat);
  }
  GdipSetPenLineJoin(pen.get(), round ? LineJoinRound : LineJoinMiter);
  return true;
}

// points is reused from command to command.
void draw_lines(GpGraphics *g, const DrawCommand &c, const DrawingState &s,
                std::vector<PointF> &points) {
  PenOf pen;
  if (!make_pen(pen, c, true))
    return;
  bool moved = false; // the piece's points are not all on one spot
  REAL length = 0;    // of the piece, |dx| + |dy| in pixels
  auto stroke = [&] {
    if (points.size() < 2)
      return;
    if (moved) {
      GdipDrawLines(g, pen.get(), points.data(), static_cast<INT>(points.size()));
    } else if (c.dash == LINE_SOLID) { // a dot, round as the line's caps (GDI+ draws none)
      BrushOf brush;
      const REAL d = static_cast<REAL>(c.width);
      if (GdipCreateSolidFill(colour_of(c), brush.out()) != Ok)
        return;
      if (c.width <= 1) // one pixel
        GdipFillRectangle(g, brush.get(), points[0].X - d / 2, points[0].Y - d / 2, d, d);
      else
        GdipFillEllipse(g, brush.get(), points[0].X - d / 2, points[0].Y - d / 2, d, d);
    }
  };
  auto add = [&](double x, double y) {
    const PointF p(static_cast<REAL>(x) + CENTRE, static_cast<REAL>(y) + CENTRE);
    moved = moved || p.X != points[0].X || p.Y != points[0].Y;
    length += std::fabs(p.X - points.back().X) + std::fabs(p.Y - points.back().Y);
    points.push_back(p);
  };
  points.clear();
  subpixel_pieces(
      c, s.width, s.height,
      [&](double x, double y) {
        stroke();
        points.clear();
        points.push_back(PointF(static_cast<REAL>(x) + CENTRE, static_cast<REAL>(y) + CENTRE));
        moved = false;
        length = 0;
      },
      [&](double x, double y) {
        add(x, y);
        if (points.size() < STROKE_PIECE && length < STROKE_LENGTH)
          return;
        if (!moved) { // one spot so far: two points of it say as much
          points.resize(2);
          return;
        }
        stroke();
        const PointF last = points.back();
        points.clear();
        points.push_back(last);
        moved = false;
        length = 0;
      });
  stroke();
}

void draw_box(GpGraphics *g, const DrawCommand &c, const DrawingState &s) {
  PixelBox b;
  if (!box_pixels(c, s.width, s.height, b))
    return;
  if (c.kind == DRAW_FILLED) {
    BrushOf brush;
    if (GdipCreateSolidFill(colour_of(c), brush.out()) == Ok)
      GdipFillRectangleI(g, brush.get(), b.x1, b.y1, b.x2 - b.x1 + 1, b.y2 - b.y1 + 1);
    return;
  }
  PenOf pen;
  if (make_pen(pen, c, false))
    GdipDrawRectangle(g, pen.get(), b.x1 + CENTRE, b.y1 + CENTRE, static_cast<REAL>(b.x2 - b.x1),
                      static_cast<REAL>(b.y2 - b.y1));
}

void draw_markers(GpGraphics *g, const DrawCommand &c, const DrawingState &s) {
  BrushOf brush;
  if (GdipCreateSolidFill(colour_of(c), brush.out()) != Ok)
    return;
  if (c.shape == MARKER_SQUARE) { // whole pixels, as sharp as before
    marker_squares(c, s.width, s.height, [&](int left, int top, int side) {
      GdipFillRectangleI(g, brush.get(), left, top, side, side);
    });
    return;
  }
  const REAL r = static_cast<REAL>(c.size / 2.0);
  double corners[8];
  const int n = marker_polygon(c.shape, c.size, corners);
  PenOf pen; // plus and cross: strokes with flat ends
  if (c.shape == MARKER_PLUS || c.shape == MARKER_CROSS) {
    if (GdipCreatePen1(colour_of(c), static_cast<REAL>(marker_stroke(c.size)), UnitPixel,
                       pen.out()) != Ok)
      return;
    GdipSetPenLineCap197819(pen.get(), LineCapFlat, LineCapFlat, DashCapFlat);
  }
  const REAL arm = c.shape == MARKER_CROSS ? r * static_cast<REAL>(std::sqrt(0.5)) : r;
  marker_centres(c, s.width, s.height, [&](double cx, double cy) {
    // Centres snapped to a sixteenth of a pixel: Wine's GDI+ fills without
    // antialiasing, and a centre a hair either side of a pixel's edge would
    // move the whole marker by a pixel.
    const REAL x = static_cast<REAL>(std::round(cx * 16) / 16) + CENTRE;
    const REAL y = static_cast<REAL>(std::round(cy * 16) / 16) + CENTRE;
    switch (c.shape) {
    case MARKER_CIRCLE:
      GdipFillEllipse(g, brush.get(), x - r, y - r, 2 * r, 2 * r);
      break;
    case MARKER_PLUS:
      GdipDrawLine(g, pen.get(), x - arm, y, x + arm, y);
      GdipDrawLine(g, pen.get(), x, y - arm, x, y + arm);
      break;
    case MARKER_CROSS:
      GdipDrawLine(g, pen.get(), x - arm, y - arm, x + arm, y + arm);
      GdipDrawLine(g, pen.get(), x - arm, y + arm, x + arm, y - arm);
      break;
    default: {
      PointF p[4];
      for (int i = 0; i < n; ++i)
        p[i] = PointF(x + static_cast<REAL>(corners[2 * i]),
                      y + static_cast<REAL>(corners[2 * i + 1]));
      GdipFillPolygon(g, brush.get(), p, n, FillModeAlternate);
    }
    }
  });
}

void pixel_grid(GpGraphics *g);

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

// The fonts of one drawing, by size in pixels: the area's face, else the
// system's sans-serif where GDI+ does not know that face.
class Fonts {
public:
  Fonts(GpGraphics *g, const AppFont *area) : g_(g), area_(area) {}
  ~Fonts() {
    for (auto &f : fonts_)
      GdipDeleteFont(f.second.font);
    if (family_)
      GdipDeleteFontFamily(family_);
  }
  Fonts(const Fonts &) = delete;
  Fonts &operator=(const Fonts &) = delete;

  struct Sized {
    GpFont *font;
    REAL ascent; // pixels above the baseline of the first line's box
  };
  Sized at(int size) {
    for (auto &f : fonts_)
      if (f.first == size)
        return f.second;
    Sized made = {nullptr, 0};
    if (!family_ && !find_family())
      return made;
    if (GdipCreateFont(family_, static_cast<REAL>(size), FontStyleRegular, UnitPixel, &made.font) !=
        Ok)
      return Sized{nullptr, 0};
    UINT16 ascent = 0, spacing = 0;
    REAL height = 0;
    GdipGetCellAscent(family_, FontStyleRegular, &ascent);
    GdipGetLineSpacing(family_, FontStyleRegular, &spacing);
    GdipGetFontHeight(made.font, g_, &height);
    made.ascent = spacing ? height * ascent / spacing : static_cast<REAL>(size);
    fonts_.push_back({size, made});
    return made;
  }
  int area_size() const { return area_ ? area_->size : 12; }

private:
  // The area's face by name, else the face GDI gives for it (Wine serves
  // "Arial" with another), else GDI+'s own sans-serif.
  bool find_family() {
    const HFONT hfont = hfont_of(area_);
    LOGFONTW lf = {};
    if (GetObjectW(hfont, sizeof lf, &lf) &&
        GdipCreateFontFamilyFromName(lf.lfFaceName, nullptr, &family_) == Ok)
      return true;
    if (HDC dc = CreateCompatibleDC(nullptr)) {
      HGDIOBJ old = SelectObject(dc, hfont);
      WCHAR face[LF_FACESIZE] = {};
      const bool named = GetTextFaceW(dc, LF_FACESIZE, face) > 0;
      SelectObject(dc, old);
      DeleteDC(dc);
      if (named && GdipCreateFontFamilyFromName(face, nullptr, &family_) == Ok)
        return true;
    }
    GpFontFamily *generic = nullptr; // owned by GDI+: cloned to be deleted as ours
    return GdipGetGenericFontFamilySansSerif(&generic) == Ok &&
           GdipCloneFontFamily(generic, &family_) == Ok;
  }
  GpGraphics *g_;
  const AppFont *area_;
  GpFontFamily *family_ = nullptr;
  std::vector<std::pair<int, Sized>> fonts_;
};

// Text laid out typographically (no padding around it), on one line.
class TextFormat {
public:
  TextFormat() {
    GpStringFormat *generic = nullptr; // owned by GDI+
    if (GdipStringFormatGetGenericTypographic(&generic) == Ok &&
        GdipCloneStringFormat(generic, &format_) == Ok)
      GdipSetStringFormatFlags(format_, StringFormatFlagsNoWrap | StringFormatFlagsNoClip |
                                            StringFormatFlagsMeasureTrailingSpaces);
  }
  ~TextFormat() {
    if (format_)
      GdipDeleteStringFormat(format_);
  }
  TextFormat(const TextFormat &) = delete;
  TextFormat &operator=(const TextFormat &) = delete;
  GpStringFormat *get() const { return format_; }

private:
  GpStringFormat *format_ = nullptr;
};

void draw_text(GpGraphics *g, const DrawCommand &c, const DrawingState &s, Fonts &fonts,
               const TextFormat &format) {
  const double px = c.map.px(c.inline_points[0]), py = c.map.py(c.inline_points[1]);
  if (!std::isfinite(px) || !std::isfinite(py) || !*c.text)
    return;
  const int x = clamp_pixel(px, s.width), y = clamp_pixel(py, s.height);
  const Fonts::Sized font = fonts.at(c.size > 0 ? c.size : fonts.area_size());
  BrushOf brush;
  if (!font.font || GdipCreateSolidFill(colour_of(c), brush.out()) != Ok)
    return;
  const std::wstring wide = wide_text(c.text);
  const INT len = static_cast<INT>(wide.size());
  const RectF unbounded(0, 0, 0, 0);
  RectF box(0, 0, 0, 0);
  GdipMeasureString(g, wide.c_str(), len, font.font, &unbounded, format.get(), &box, nullptr,
                    nullptr);
  const REAL shift = c.align == ALIGN_CENTRE  ? box.Width / 2
                     : c.align == ALIGN_RIGHT ? box.Width
                                              : 0;
  // The baseline at (x, y), turned a quarter left for vertical text.
  GdipTranslateWorldTransform(g, static_cast<REAL>(x), static_cast<REAL>(y), MatrixOrderPrepend);
  if (c.vertical)
    GdipRotateWorldTransform(g, -90, MatrixOrderPrepend);
  const RectF at(std::round(-shift), -font.ascent, 0, 0);
  GdipDrawString(g, wide.c_str(), len, font.font, &at, format.get(), brush.get());
  pixel_grid(g);
}

// GDI+ centres pixel x on x (PixelOffsetModeNone): moved by half a pixel,
// pixel x spans x..x+1. (PixelOffsetModeHalf would say the same, but Wine's
// GDI+ moves the other way with it, a pixel off.)
void pixel_grid(GpGraphics *g) {
  GdipResetWorldTransform(g);
  GdipTranslateWorldTransform(g, -0.5f, -0.5f, MatrixOrderPrepend);
}

} // namespace

void start_gdiplus() {
  if (gdiplus_token)
    return;
  GdiplusStartupInput input;
  if (GdiplusStartup(&gdiplus_token, &input, nullptr) != Ok)
    gdiplus_token = 0;
}

void end_gdiplus() {
  if (!gdiplus_token)
    return;
  GdiplusShutdown(gdiplus_token);
  gdiplus_token = 0;
}

bool draw_display_list(HDC dc, const DrawingState &s, const AppFont *font) {
  if (!gdiplus_token)
    return false;
  GpGraphics *g = nullptr;
  if (GdipCreateFromHDC(dc, &g) != Ok)
    return false;
  GdipSetSmoothingMode(g, SmoothingModeAntiAlias);
  GdipSetPixelOffsetMode(g, PixelOffsetModeNone);
  pixel_grid(g);
  GdipSetTextRenderingHint(g, TextRenderingHintAntiAlias);
  GdipGraphicsClear(g, 0xFFFFFFFFu);
  {
    Fonts fonts(g, font);
    TextFormat format;
    std::vector<PointF> points;
    for (const DrawCommand &c : s.commands) {
      if (c.clipped) { // world coordinates: inside the plot frame only
        const Frame &f = c.frame;
        GdipSetClipRectI(g, f.left, f.top, f.right - f.left + 1, f.bottom - f.top + 1,
                         CombineModeReplace);
      }
      switch (c.kind) {
      case DRAW_LINES:
        draw_lines(g, c, s, points);
        break;
      case DRAW_BOX:
      case DRAW_FILLED:
        draw_box(g, c, s);
        break;
      case DRAW_MARKERS:
        draw_markers(g, c, s);
        break;
      case DRAW_TEXT:
        draw_text(g, c, s, fonts, format);
        break;
      case DRAW_IMAGE: { // its pixels by GDI, between GdipGetDC and GdipReleaseDC to land in order
        HDC image_dc = nullptr;
        if (GdipGetDC(g, &image_dc) == Ok) {
          draw_image(image_dc, c, s);
          GdipReleaseDC(g, image_dc);
        }
        break;
      }
      }
      if (c.clipped)
        GdipResetClip(g);
    }
  }
  GdipFlush(g, FlushIntentionSync);
  GdipDeleteGraphics(g);
  return true;
}

bool Picture::update(const DrawingState &s, const AppFont *font) {
  if (s.width <= 0 || s.height <= 0)
    return false;
  if (pixels_ && (s.width != width_ || s.height != height_))
    release();
  if (!pixels_) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = s.width;
    info.bmiHeader.biHeight = -s.height; // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void *bits = nullptr;
    dc_ = CreateCompatibleDC(nullptr);
    if (dc_)
      bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap_ || !bits) {
      release();
      return false;
    }
    old_ = SelectObject(dc_, bitmap_);
    pixels_ = static_cast<std::uint32_t *>(bits);
    width_ = s.width;
    height_ = s.height;
    stale_ = true;
  }
  if (stale_) {
    if (!draw_display_list(dc_, s, font))
      return false;
    GdiFlush(); // GDI may batch: the bits are read directly
    stale_ = false;
  }
  return true;
}

void Picture::release() {
  if (old_)
    SelectObject(dc_, old_);
  if (bitmap_)
    DeleteObject(bitmap_);
  if (dc_)
    DeleteDC(dc_);
  dc_ = nullptr;
  bitmap_ = nullptr;
  old_ = nullptr;
  pixels_ = nullptr;
  width_ = height_ = 0;
}

Picture::~Picture() {
  release();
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

} // namespace apptk::win32
