#include "long_text.h"

#include "internal.h"
#include "layout.h"
#include "text_fit.h"

#include <algorithm>

namespace apptk::win32 {
namespace {

// keep: how many times the room a line may take before it is cut.
std::string fitted(const Control *c, int room, int keep) {
  // No control shows more than its window's largest client area.
  room = std::clamp(room, MIN_TEXT_ROOM, MAX_CLIENT_SIDE);
  return fit_lines(c->text, room, keep * room,
                   [c](const char *p, int n) { return app_font_width(c->font, p, n); });
}

} // namespace

std::string shown_text(const Control *c) {
  const int screen = GetSystemMetrics(SM_CXSCREEN) - SCREEN_MARGIN;
  switch (c->kind) {
  case KIND_TEXT_BOX:
    return c->text;
  case KIND_LABEL: // SS_NOPREFIX
    return fitted(c, c->area.width, 2);
  case KIND_WINDOW:
    return fitted(c, screen, 1);
  case KIND_MENU: // cut at the menu bar: Wine shows a wider title from its middle
    return doubled_ampersands(fitted(c, c->parent->parent->client.width, 1).c_str());
  case KIND_MENU_ITEM:
    return doubled_ampersands(fitted(c, screen, 1).c_str());
  default: // buttons and check boxes: '&' marks a mnemonic
    return doubled_ampersands(fitted(c, c->area.width, 2).c_str());
  }
}

} // namespace apptk::win32
