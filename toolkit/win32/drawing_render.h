// Drawing a display list with GDI into a picture of the area's size (a
// DIB section): the screen shows it by BitBlt, a saved PNG reads it back,
// so both have the same pixels.
#ifndef APPTK_WIN32_DRAWING_RENDER_H
#define APPTK_WIN32_DRAWING_RENDER_H

#include "display_list.h"
#include "records.h"

#include <cstdint>
#include <vector>
#include <windows.h>

namespace apptk {

// The whole list drawn, white background first, into a 32-bit top-down
// DIB section held by a memory DC. ok() is false when GDI refused it.
class Picture {
public:
  Picture(const DrawingState &s, const AppFont *font);
  ~Picture();
  Picture(const Picture &) = delete;
  Picture &operator=(const Picture &) = delete;
  bool ok() const { return pixels_ != nullptr; }
  HDC dc() const { return dc_; }
  // Rows of RGB bytes, top to bottom.
  void rgb(std::vector<unsigned char> &out) const;

private:
  int width_, height_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
  std::uint32_t *pixels_ = nullptr; // 0x00RRGGBB a pixel
};

// The list drawn into dc with the area's top-left corner at (0, 0).
void draw_display_list(HDC dc, const DrawingState &s, const AppFont *font);

} // namespace apptk

#endif
