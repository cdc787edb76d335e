// The application: the server starts with it (its address on standard
// error) and stops with it, after telling the page that the program ended.
#include "internal.h"
#include "page_sync.h"
#include "pictures.h"
#include "report.h"
#include "server.h"
#include "widgetless.h"

#include "backend_choice.h"

#include <memory>

namespace apptk {
namespace web {
namespace {

// From the first application to the end of the last. Never destroyed at
// exit: a program ended by a signal (libf2c's handler calls exit) may be
// waiting in Server::next, whose condition variable cannot go then.
Server *running = nullptr;
App *shown_app = nullptr; // the application the page shows

} // namespace

Server *server() {
  return running;
}

App *page_app() {
  return live_app(shown_app) ? shown_app : nullptr;
}

Rect placed_area(Control *c) {
  if (headless::Widgetless *w = headless::widgetless(c))
    return w->placed;
  return c->area;
}

bool enabled_on_page(Control *c) {
  Control *window = window_of(c);
  headless::Widgetless *w = window ? headless::widgetless(window) : nullptr;
  if (!w || !w->shown)
    return false;
  for (Control *p = c; p && p != window; p = p->parent)
    if (p->disabled)
      return false;
  return true;
}

App *new_app(int argc, char **argv) {
  if (!running) {
    std::string why;
    running = Server::start(web_port(), why).release();
    if (!running) {
      report("app_new_app", "the page's server could not start: %s", why.c_str());
      return nullptr;
    }
  }
  App *app = headless::new_app(argc, argv);
  if (app) {
    shown_app = app;
  }
  return app;
}

// Sizes on the page are the program's pixels.
double backend_screen_scale() {
  return 1;
}

void backend_end_app() {
  headless::backend_end_app();
  page_forget();
  forget_list_boxes();
  forget_pictures();
  page_send(nlohmann::json{{"t", "end"}});
  shown_app = nullptr;
  delete running; // the page's socket closes after the end was sent
  running = nullptr;
}

} // namespace web
} // namespace apptk
