// The Windows build's drawing bench (under Wine here): a drawing area's
// polyline of 1,000,000 points, side by side in one run:
//  - adding it through the entry point DRAW_POLYLINE against a plain copy
//    of the two arrays (malloc and memcpy of each);
//  - one redraw after a change (the list drawn again with GDI+, 2 pixels
//    wide, antialiased, into the kept DIB section and copied to the window)
//    against a window whose WM_PAINT runs GDI+'s own GdipDrawLines over all
//    the points, mapped the same way, into a DIB section of the same size
//    copied the same way; both pictures compared pixel by pixel;
//  - a redraw after the area was covered: a copy of the kept picture.
#include "app.h"
#include "appwrap.h"
#include "polyline_bench.h"

#include <windows.h>

#include <gdiplus.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using namespace polyline_bench;
using namespace Gdiplus;
using namespace Gdiplus::DllExports;

// GDI+'s own: every point mapped as the drawing's scale 0..XMAX by -1..1
// maps it (pixel x spanning x..x+1, as in the drawing area), one
// GdipDrawLines with a pen 2 pixels wide, antialiased, into a DIB section
// copied to the window.
const Data *own_data = nullptr;
LRESULT CALLBACK own_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_ERASEBKGND)
    return 1;
  if (msg != WM_PAINT || !own_data)
    return DefWindowProcA(hwnd, msg, wp, lp);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  BITMAPINFO info = {};
  info.bmiHeader = {sizeof info.bmiHeader, W, -H, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void *bits = nullptr;
  HDC mem = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateDIBSection(mem, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(mem, bitmap);
  GpGraphics *g = nullptr;
  GdipCreateFromHDC(mem, &g);
  GdipSetSmoothingMode(g, SmoothingModeAntiAlias);
  GdipGraphicsClear(g, 0xFFFFFFFFu);
  GpPen *pen = nullptr;
  GdipCreatePen1(0xFF000000u, 2, UnitPixel, &pen);
  GdipSetPenLineCap197819(pen, LineCapRound, LineCapRound, DashCapRound);
  GdipSetPenLineJoin(pen, LineJoinRound);
  const double left = APP_PLOT_LEFT, right = W - APP_PLOT_RIGHT;
  const double top = APP_PLOT_TOP, bottom = H - APP_PLOT_BOTTOM;
  const double sx = (right - left) / XMAX, sy = -(bottom - top) / 2.0, oy = (top + bottom) / 2.0;
  std::vector<PointF> points(N);
  for (int i = 0; i < N; ++i)
    points[i] = PointF(static_cast<REAL>(left + own_data->x[i] * sx),
                       static_cast<REAL>(oy + own_data->y[i] * sy));
  GdipDrawLines(g, pen, points.data(), N);
  GdipDeletePen(pen);
  GdipFlush(g, FlushIntentionSync);
  GdipDeleteGraphics(g);
  BitBlt(dc, 0, 0, W, H, mem, 0, 0, SRCCOPY);
  SelectObject(mem, old);
  DeleteObject(bitmap);
  DeleteDC(mem);
  EndPaint(hwnd, &ps);
  return 0;
}

// Paints the window now (WM_PAINT is sent directly) and waits for GDI.
double redraw(HWND hwnd) {
  return seconds([&] {
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
    GdiFlush();
  });
}

// What the window shows, 0x00RRGGBB a pixel.
std::vector<std::uint32_t> pixels(HWND hwnd) {
  std::vector<std::uint32_t> out(static_cast<std::size_t>(W) * H);
  HDC dc = GetDC(hwnd);
  HDC mem = CreateCompatibleDC(dc);
  BITMAPINFO info = {};
  info.bmiHeader = {sizeof info.bmiHeader, W, -H, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void *bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(mem, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(mem, bitmap);
  BitBlt(mem, 0, 0, W, H, dc, 0, 0, SRCCOPY);
  GdiFlush();
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<std::uint32_t *>(bits)[i] & 0xFFFFFF;
  SelectObject(mem, old);
  DeleteObject(bitmap);
  DeleteDC(mem);
  ReleaseDC(hwnd, dc);
  return out;
}

void pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

// tries: redraws timed, the best taken. own: GDI+'s own call timed too; under
// Wine one GdipDrawLines of 20,000 points of noise 2 pixels wide took over
// 100 s (its cost grows much faster than the count), so the noise's is not.
void bench(const Data &d, int tries, bool own_too, int32_t drawing, HWND ours, HWND theirs) {
  std::printf("\n%s, %d points\n", d.name, N);
  const int32_t n = N, wide = 2, black = 0;
  set_drawing_color__(&drawing, &black, &black, &black);
  bench_add(d, drawing);
  set_line_width__(&drawing, &wide);
  own_data = &d;
  pump();
  // Each time the list changed, so the picture is drawn again (the add's own
  // cost, measured above, is in it).
  const double changed = best_of(tries, [&] {
    return seconds([&] {
      clear_drawing__(&drawing);
      draw_polyline__(&drawing, &n, d.x.data(), d.y.data());
      redraw(ours);
    });
  });
  const double covered = best_of(5, [&] { return redraw(ours); });
  std::printf("  redraw after the area was covered (a copy of the kept picture): %.2f ms\n",
              covered * 1e3);
  if (!own_too) {
    std::printf("  redraw: drawing area %7.2f ms (GDI+'s own GdipDrawLines of all the points "
                "not timed)\n",
                changed * 1e3);
    return;
  }
  const double own = best_of(tries, [&] { return redraw(theirs); });
  std::printf("  redraw: drawing area %7.2f ms, GDI+'s own GdipDrawLines %7.2f ms, ratio %.2f\n",
              changed * 1e3, own * 1e3, changed / own);
  const std::vector<std::uint32_t> a = pixels(ours), b = pixels(theirs);
  long differ = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    differ += a[i] != b[i];
  std::printf("  pictures: %ld of %d pixels differ\n", differ, W * H);
}

} // namespace

int main() {
  setvbuf(stdout, nullptr, _IONBF, 0);
  new_app__(); // GDI+ runs from here on
  int32_t rect[4] = {0, 0, W, H};
  int32_t style = APP_TITLEBAR | APP_BORDER, no_hook = -1;
  int32_t window = new_window__(rect, "drawing bench", &style, 13);
  int32_t drawing = new_drawing__(&window, rect, &no_hook);
  const float x0 = 0, x1 = XMAX, y0 = -1, y1 = 1;
  set_drawing_scale__(&drawing, &x0, &x1, &y0, &y1);
  show_window__(&window);
  HWND ours =
      FindWindowExA(FindWindowA(nullptr, "drawing bench"), nullptr, "AppToolkitDrawing", nullptr);
  WNDCLASSA wc = {};
  wc.lpfnWndProc = own_proc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "GdiplusLinesBench";
  RegisterClassA(&wc);
  RECT outer = {0, 0, W, H};
  AdjustWindowRect(&outer, WS_CAPTION, FALSE);
  HWND theirs = CreateWindowA("GdiplusLinesBench", "GDI+ lines", WS_CAPTION | WS_VISIBLE, W + 40, 0,
                              outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                              wc.hInstance, nullptr);
  if (!ours || !theirs) {
    std::fprintf(stderr, "drawing bench: no windows\n");
    return 1;
  }
  bench(damped(), 5, true, drawing, ours, theirs);
  bench(noise(), 3, false, drawing, ours, theirs);
  return 0;
}
