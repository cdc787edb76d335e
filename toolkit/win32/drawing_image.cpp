#include "drawing_image.h"

#include "image.h"

namespace apptk::win32 {

void draw_image(HDC dc, const DrawCommand &c, const DrawingState &s) {
  ImagePixels p;
  if (!rasterise_image(c, s.width, s.height, p))
    return;
  // 0xFFRRGGBB words are the bytes B, G, R, A of a 32-bit DIB, rows top
  // down (negative height).
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = p.width;
  info.bmiHeader.biHeight = -p.height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(dc, p.x, p.y, static_cast<DWORD>(p.width), static_cast<DWORD>(p.height), 0, 0,
                    0, static_cast<UINT>(p.height), p.pixels.data(), &info, DIB_RGB_COLORS);
}

} // namespace apptk::win32
