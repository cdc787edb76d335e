// Timers: a hook run on a clock from inside the loops.
#include "appwrap.h"

#include "application.h"
#include "handles.h"
#include "report.h"

using namespace appwrap;

namespace appwrap {

void check_interval(fint ms, Entry entry) {
  if (ms < 1)
    report_and_exit(entry, "the interval holds %d milliseconds; give 1 or more",
                    static_cast<int>(ms));
}

} // namespace appwrap

fint FORTRAN_ENTRY(new_timer)(const fint *ms, const void *hook) {
  need_running_app(entries::new_timer);
  check_interval(*ms, entries::new_timer);
  MenuAction action = get_hook(hook, entries::new_timer);
  return handle_made(app_new_timer(gapp, *ms, action), entries::new_timer);
}
