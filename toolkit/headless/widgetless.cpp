/*
 * Hangs a heap-allocated state on a record's widget pointer and releases a window's whole tree of
 * them, descendants first and the window's own last.
 */
#include "widgetless.h"

#include <new>

namespace apptk::headless {
namespace {

void free_under(Control *c, void *window_state) {
  for (Control *child = c->first_child; child; child = child->next) {
    free_under(child, window_state);
    // Rows and columns hold their window's: freed with the window.
    if (child->widget && child->widget != window_state)
      delete static_cast<Widgetless *>(child->widget);
    // Cleared for a shared pointer too, so no row or column keeps the address of the window's
    // state once that is freed.
    child->widget = nullptr;
  }
}

} // namespace

Widgetless *widgetless(Control *c) {
  return c ? static_cast<Widgetless *>(c->widget) : nullptr;
}

Widgetless *attach_widgetless(Control *c) {
  Widgetless *w = new (std::nothrow) Widgetless;
  c->widget = w;
  return w;
}

void free_widgetless(Control *window) {
  free_under(window, window->widget);
  delete static_cast<Widgetless *>(window->widget);
  window->widget = nullptr;
}

} // namespace apptk::headless
