// Drawing areas: a child window of our own class that keeps its display
// list drawn as a picture (drawn again after a change), copies it to the
// screen on WM_PAINT and runs the action on a left click; the operations
// themselves are common.
#include "drawing_backend.h"
#include "drawing_records.h"
#include "drawing_render.h"
#include "internal.h"
#include "show_changes.h"

#include <new>

namespace apptk {

namespace {

// The area's kept picture hangs off its window as a property.
const char PICTURE_PROPERTY[] = "apptk.picture";

Picture *picture_of(HWND hwnd) {
  auto *p = static_cast<Picture *>(GetPropA(hwnd, PICTURE_PROPERTY));
  if (!p) {
    p = new (std::nothrow) Picture;
    if (p && !SetPropA(hwnd, PICTURE_PROPERTY, p)) {
      delete p;
      p = nullptr;
    }
  }
  return p;
}

} // namespace

LRESULT CALLBACK drawing_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  Control *c = control_of(hwnd);
  DrawingState *s = drawing_state_of(c);
  switch (msg) {
  case WM_ERASEBKGND:
    return 1; // painted whole in WM_PAINT
  case WM_PAINT: {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (s) {
      Picture *picture = picture_of(hwnd);
      if (picture && picture->update(*s, c->font))
        BitBlt(dc, 0, 0, s->width, s->height, picture->dc(), 0, 0, SRCCOPY);
      else
        FillRect(dc, &ps.rcPaint, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    EndPaint(hwnd, &ps);
    return 0;
  }
  case WM_LBUTTONDOWN:
    if (s) {
      s->clicked = true;
      s->click_x = static_cast<short>(LOWORD(lp));
      s->click_y = static_cast<short>(HIWORD(lp));
      run_action(c);
    }
    return 0;
  case WM_SIZE:
    if (s && (LOWORD(lp) != s->width || HIWORD(lp) != s->height))
      set_area_size(*s, LOWORD(lp), HIWORD(lp));
    return 0;
  case WM_NCDESTROY:
    delete static_cast<Picture *>(RemovePropA(hwnd, PICTURE_PROPERTY));
    break;
  }
  return DefWindowProcA(hwnd, msg, wp, lp);
}

const char BACKEND_SVG_FONTS[] = "Arial, Helvetica, sans-serif";
// GDI+ writes no PDF.
const PdfWriter BACKEND_PDF_WRITER = nullptr;

void backend_redraw_drawing(Control *drawing) {
  if (auto *p = static_cast<Picture *>(GetPropA(hwnd_of(drawing), PICTURE_PROPERTY)))
    p->stale();
  InvalidateRect(hwnd_of(drawing), nullptr, FALSE);
  show_change();
}

bool backend_render_rgb(Control *drawing, const DrawingState &s, std::vector<unsigned char> &rgb) {
  Picture *picture = picture_of(hwnd_of(drawing));
  if (!picture || !picture->update(s, drawing->font))
    return false;
  picture->rgb(rgb);
  return true;
}

} // namespace apptk

using namespace apptk;

Control *app_new_drawing(Control *window, Rect r, MenuAction action) {
  Control *c = new_drawing_record(window, r, action);
  if (!c || !child_window(c, window, DRAWING_CLASS, "", 0))
    return nullptr;
  layout_window(window);
  return c;
}
