#include "application.h"

#include "appwrap.h"
#include "handles.h"
#include "list_layout.h"
#include "report.h"

#include <cstdlib>

namespace appwrap {

App *gapp = nullptr;
fint CallBackId = 0;

void callback(Control *activated) {
  CallBackId = handle_of(activated);
}

void need_app(Entry entry) {
  if (gapp == nullptr)
    report_and_exit(entry, "there is no application: call NEW_APP first");
}

void need_running_app(Entry entry) {
  need_app(entry);
  if (app_has_ended(gapp))
    report_and_exit(entry, "the application has ended: call NEW_APP first to start another");
}

} // namespace appwrap

using namespace appwrap;

void FORTRAN_ENTRY(new_app)(void) {
  gapp = app_new_app(0, nullptr);
  // Every later entry point would pass the null application on: stop here.
  // The toolkit has said why in its one line; a second would only repeat it.
  if (gapp == nullptr)
    std::exit(EXIT_FAILURE);
}

void FORTRAN_ENTRY(del_app)(void) {
  need_app(entries::del_app);
  app_del_app(gapp);   // gapp keeps the deleted application: the toolkit ignores it
  forget_list_boxes(); // their records are gone; an address may come back
}

void FORTRAN_ENTRY(main_loop)(void) {
  need_app(entries::main_loop);
  app_main_loop(gapp);
}

namespace {

// What wait_event and check_event return for the toolkit's result.
fint delivered(int toolkit_result) {
  if (toolkit_result == 0)
    return 0; // ended: a recorded handle stays recorded
  if (CallBackId != 0) {
    fint id = CallBackId;
    CallBackId = 0;
    return id;
  }
  return 1;
}

} // namespace

fint FORTRAN_ENTRY(wait_event)(void) {
  need_app(entries::wait_event);
  return delivered(app_wait_event(gapp));
}

fint FORTRAN_ENTRY(check_event)(void) {
  need_app(entries::check_event);
  return delivered(app_check_event(gapp));
}

void FORTRAN_ENTRY(set_close_hook)(const fint *window, const void *hook) {
  Control *w = checked(window, entries::set_close_hook, WINDOW);
  app_set_close_action(w, get_hook(hook, entries::set_close_hook));
}

void FORTRAN_ENTRY(close_window)(const fint *window) {
  app_close_window(checked(window, entries::close_window, WINDOW));
}

#if defined(__i386__)
// Debian's i386 libf2c defines f__cursor and f__hiwater 4 bytes long while
// its formatting code uses them as 8-byte offsets, overwriting the output
// routine stored beside them: the first formatted WRITE crashes. Full-size
// definitions here, in the program, take their place (a program's symbol
// comes before a shared library's; a static libf2c has them as common
// symbols, which yield to a definition). Every caller links this file.
extern "C" {
std::int64_t f__cursor, f__hiwater;
}
#endif
