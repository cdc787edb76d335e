// Drawing a display list with GDI+ (antialiased) into a picture of the
// area's size that the area keeps: a 32-bit DIB section held by a memory
// DC, drawn again only after a change. The screen shows it by BitBlt, a
// saved PNG reads its pixels, so both have the same pixels.
#ifndef APPTK_WIN32_DRAWING_RENDER_H
#define APPTK_WIN32_DRAWING_RENDER_H

#include "display_list.h"
#include "records.h"

#include <cstdint>
#include <vector>
#include <windows.h>

namespace apptk::win32 {

// GDI+ for the application's drawing areas: started by app_new_app, ended
// at app_del_app. Without it a picture stays white.
void start_gdiplus();
void end_gdiplus();

class Picture {
public:
  Picture() = default;
  ~Picture();
  Picture(const Picture &) = delete;
  Picture &operator=(const Picture &) = delete;
  // The list changed: the next update draws it again.
  void stale() { stale_ = true; }
  // Draws the list when stale or of another size than the area; false when
  // the system refused the picture (no memory, or GDI+ is not running).
  bool update(const DrawingState &s, const AppFont *font);
  // The memory DC holding the picture (valid after a true update).
  HDC dc() const { return dc_; }
  // Rows of RGB bytes, top to bottom.
  void rgb(std::vector<unsigned char> &out) const;

private:
  void release();
  int width_ = 0, height_ = 0;
  bool stale_ = true;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
  std::uint32_t *pixels_ = nullptr; // 0x00RRGGBB a pixel
};

// The list drawn into dc (a DC of a 32-bit DIB section) with the area's
// top-left corner at (0, 0); false when GDI+ could not draw into it.
bool draw_display_list(HDC dc, const DrawingState &s, const AppFont *font);

} // namespace apptk::win32

#endif
