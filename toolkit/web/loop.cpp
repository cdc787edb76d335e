// The loops: each waits on the server for the page's next message (or a
// page that connects) until the next timer falls due, applies what came on
// the program's thread, runs the timers due, and sends the page what
// changed before it waits again.
#include "internal.h"
#include "messages.h"
#include "page_sync.h"
#include "pictures.h"
#include "server.h"

#include <algorithm>

namespace apptk {
namespace web {

bool handle_next_event(int timeout_ms, bool modal, bool timers) {
  Server *s = server();
  page_flush();
  send_pictures(true); // the program is at the loop: every changed picture now
  const int until_timer = timers ? until_next_timer() : -1;
  int wait = until_timer;
  if (timeout_ms >= 0)
    wait = wait < 0 ? timeout_ms : std::min(wait, timeout_ms);
  std::string message;
  bool connected = false;
  const bool came = s && s->next(message, connected, wait);
  if (came) {
    if (connected) {
      page_send_state();
      send_open_dialogs();
    } else {
      handle_message(message, modal);
    }
  }
  const bool ticked = until_timer >= 0 && until_next_timer() == 0;
  if (ticked)
    run_due_timers();
  return came || ticked;
}

void main_loop(App *app) {
  while (loop_can_run(app)) {
    handle_next_event(-1, false, true);
    release_closed_windows(app);
  }
  page_flush();
}

// At least one event: a message from the page, a page connecting, or a
// timer's tick.
int wait_event(App *app) {
  if (!loop_can_run(app))
    return 0;
  while (!handle_next_event(-1, false, true)) {
  }
  release_closed_windows(app);
  page_flush();
  return live_app(app) && !app->ended;
}

// What is queued already, and the timers due, without waiting. A page that
// sends without pause still lets it return.
int check_event(App *app) {
  if (!loop_can_run(app))
    return 0;
  constexpr int MOST_MESSAGES = 1000;
  for (int i = 0; i < MOST_MESSAGES && live_app(app) && handle_next_event(0, false, false); ++i) {
  }
  if (until_next_timer() == 0)
    run_due_timers();
  release_closed_windows(app);
  page_flush();
  return live_app(app) && !app->ended;
}

void backend_show_changes() {
  page_flush();
}

} // namespace web
} // namespace apptk
