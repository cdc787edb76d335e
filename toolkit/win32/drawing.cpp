// Drawing areas: a child window of our own class that keeps its display
// list drawn as a picture (drawn again after a change), copies it to the
// screen on WM_PAINT and runs the action on a left click; the operations
// themselves are common.
#include "drawing_backend.h"
#include "drawing_records.h"
#include "drawing_render.h"
#include "internal.h"
#include "show_changes.h"
#include "view_input.h"

#include <new>

namespace apptk::win32 {
namespace {

// The readout in small text on a light box in the area's top right corner.
void draw_readout(HDC dc, int width, const char *text) {
  HGDIOBJ old_font = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  const int n = static_cast<int>(lstrlenA(text));
  SIZE size;
  GetTextExtentPoint32A(dc, text, n, &size);
  const int tw = size.cx + 8, th = size.cy + 4;
  RECT box = {width - tw - 2, 2, width - 2, 2 + th};
  HBRUSH fill = CreateSolidBrush(RGB(255, 255, 230)), edge = CreateSolidBrush(RGB(150, 150, 150));
  FillRect(dc, &box, fill);
  FrameRect(dc, &box, edge);
  DeleteObject(fill);
  DeleteObject(edge);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  TextOutA(dc, box.left + 4, box.top + 2, text, n);
  SelectObject(dc, old_font);
}

int x_of(LPARAM lp) {
  return static_cast<short>(LOWORD(lp));
}
int y_of(LPARAM lp) {
  return static_cast<short>(HIWORD(lp));
}

} // namespace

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
      if (picture && picture->update(*s, c->font)) {
        BitBlt(dc, 0, 0, s->width, s->height, picture->dc(), 0, 0, SRCCOPY);
        if (const char *readout = drawing_readout(c))
          draw_readout(dc, s->width, readout); // on the screen only, not the picture
      } else
        FillRect(dc, &ps.rcPaint, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    EndPaint(hwnd, &ps);
    return 0;
  }
  case WM_LBUTTONDOWN:
  case WM_LBUTTONDBLCLK: // the second press of a double click (CS_DBLCLKS)
    if (s && s->view.enabled) {
      SetFocus(hwnd); // for Home
      SetCapture(hwnd);
    }
    drawing_press(c, x_of(lp), y_of(lp), msg == WM_LBUTTONDBLCLK);
    return 0;
  case WM_LBUTTONUP:
    if (GetCapture() == hwnd)
      ReleaseCapture();
    drawing_release(c, x_of(lp), y_of(lp));
    return 0;
  case WM_MOUSEMOVE:
    if (s && !s->view.pointer_in) { // tell when it leaves
      TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE, hwnd, 0};
      TrackMouseEvent(&track);
    }
    drawing_motion(c, x_of(lp), y_of(lp));
    return 0;
  case WM_MOUSELEAVE:
    drawing_pointer_left(c);
    return 0;
  case WM_MOUSEWHEEL:
    if (s && s->view.enabled) {
      POINT at = {x_of(lp), y_of(lp)}; // on the screen
      ScreenToClient(hwnd, &at);
      const int delta = GET_WHEEL_DELTA_WPARAM(wp);
      drawing_wheel(c, at.x, at.y,
                    delta / WHEEL_DELTA != 0 ? delta / WHEEL_DELTA : (delta > 0) - (delta < 0));
      return 0;
    }
    break;
  case WM_KEYDOWN:
    if (wp == VK_HOME && drawing_home(c))
      return 0;
    break;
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

const char SVG_FONTS[] = "Arial, Helvetica, sans-serif";

void backend_redraw_drawing(Control *drawing) {
  if (auto *p = static_cast<Picture *>(GetPropA(hwnd_of(drawing), PICTURE_PROPERTY)))
    p->stale();
  InvalidateRect(hwnd_of(drawing), nullptr, FALSE);
  show_change();
}

void backend_show_readout(Control *drawing) {
  InvalidateRect(hwnd_of(drawing), nullptr, FALSE);
}

bool backend_render_rgb(Control *drawing, const DrawingState &s, std::vector<unsigned char> &rgb) {
  Picture *picture = picture_of(hwnd_of(drawing));
  if (!picture || !picture->update(s, drawing->font))
    return false;
  picture->rgb(rgb);
  return true;
}

} // namespace apptk::win32

namespace apptk::win32 {

Control *new_drawing(Control *window, Rect r, MenuAction action) {
  Control *c = new_drawing_record(window, r, action);
  if (!c || !child_window(c, window, DRAWING_CLASS, "", 0))
    return nullptr;
  layout_window(window);
  return c;
}

} // namespace apptk::win32
