// The Windows build's drawing bench (under Wine here): a drawing area's
// polyline of 1,000,000 points, side by side in one run:
//  - adding it through the entry point DRAW_POLYLINE against a plain copy
//    of the two arrays (malloc and memcpy of each);
//  - one full redraw of the drawing area (WM_PAINT: the display list drawn
//    into a DIB section and copied to the window) against a window whose
//    WM_PAINT runs GDI's own Polyline over all the points, mapped the same
//    way, drawn and copied the same way; both pictures compared pixel by pixel.
#include "app.h"
#include "appwrap.h"
#include "polyline_bench.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using namespace polyline_bench;

// GDI's own loop: every point mapped as the drawing's scale 0..XMAX by
// -1..1 maps it (to the nearest pixel), one Polyline, into a DIB section
// copied to the window, as the drawing area does.
const Data *gdi_data = nullptr;
LRESULT CALLBACK gdi_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_ERASEBKGND)
    return 1;
  if (msg != WM_PAINT || !gdi_data)
    return DefWindowProcA(hwnd, msg, wp, lp);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  BITMAPINFO info = {};
  info.bmiHeader = {sizeof info.bmiHeader, W, -H, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void *bits = nullptr;
  HDC mem = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateDIBSection(mem, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(mem, bitmap);
  RECT all = {0, 0, W, H};
  FillRect(mem, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  HGDIOBJ old_pen = SelectObject(mem, pen);
  const double left = APP_PLOT_LEFT, right = W - APP_PLOT_RIGHT;
  const double top = APP_PLOT_TOP, bottom = H - APP_PLOT_BOTTOM;
  const double sx = (right - left) / XMAX, sy = -(bottom - top) / 2.0, oy = (top + bottom) / 2.0;
  std::vector<POINT> points(N);
  for (int i = 0; i < N; ++i)
    points[i] = POINT{static_cast<LONG>(std::lrint(left + gdi_data->x[i] * sx)),
                      static_cast<LONG>(std::lrint(oy + gdi_data->y[i] * sy))};
  Polyline(mem, points.data(), N);
  SelectObject(mem, old_pen);
  DeleteObject(pen);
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

void bench(const Data &d, int32_t drawing, HWND ours, HWND theirs) {
  std::printf("\n%s, %d points\n", d.name, N);
  bench_add(d, drawing);
  gdi_data = &d;
  pump();
  double our_draw = best_of(5, [&] { return redraw(ours); });
  double their_draw = best_of(5, [&] { return redraw(theirs); });
  std::printf("  redraw: drawing area %7.2f ms, GDI's own Polyline %7.2f ms, ratio %.2f\n",
              our_draw * 1e3, their_draw * 1e3, our_draw / their_draw);
  const std::vector<std::uint32_t> a = pixels(ours), b = pixels(theirs);
  long differ = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    differ += a[i] != b[i];
  std::printf("  pictures: %ld of %d pixels differ\n", differ, W * H);
}

} // namespace

int main() {
  setvbuf(stdout, nullptr, _IONBF, 0);
  new_app__();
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
  wc.lpfnWndProc = gdi_proc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "GdiPolylineBench";
  RegisterClassA(&wc);
  RECT outer = {0, 0, W, H};
  AdjustWindowRect(&outer, WS_CAPTION, FALSE);
  HWND theirs = CreateWindowA("GdiPolylineBench", "GDI loop", WS_CAPTION | WS_VISIBLE, W + 40, 0,
                              outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                              wc.hInstance, nullptr);
  if (!ours || !theirs) {
    std::fprintf(stderr, "drawing bench: no windows\n");
    return 1;
  }
  for (const Data &d : {damped(), noise()})
    bench(d, drawing, ours, theirs);
  return 0;
}
