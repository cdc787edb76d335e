/*
 * Words the reports that end the process when a handle is refused, and turns a newly made record
 * into the handle its entry point returns. The inline check in the header calls reject_handle only
 * after its own kind test has failed.
 */
#include "handles.h"

#include "application.h"
#include "report.h"

namespace appwrap {
namespace {

// Indexed by APP_KIND_ value: app.h's words for each kind.
const char *const kind_names[] = {nullptr, // APP_KIND_NONE
#define KIND_WORDS(name, words) words,
                                  APP_KINDS(KIND_WORDS)
#undef KIND_WORDS
};
// The nullptr holds index 0, so the rows of APP_KINDS must stand in value order; only their count
// is tested here.
static_assert(sizeof kind_names / sizeof kind_names[0] == APP_KIND_COUNT, "a name for each kind");

} // namespace

const char *kind_name(int kind) {
  // Kind 0 gets the fallback words too, since its table entry is a null pointer that %s cannot
  // print.
  if (kind > 0 && kind < static_cast<int>(sizeof kind_names / sizeof kind_names[0]))
    return kind_names[kind];
  return "a record of a kind the binding does not know";
}

void reject_handle(fint handle, int kind, Entry entry, const Accepts &accepted) {
  need_app(entry); // no application: no handle can be live yet
  if (kind == APP_KIND_NONE)
    report_and_exit(entry, "%d is not a handle", static_cast<int>(handle));
  report_and_exit(entry, "%d is %s, not %s", static_cast<int>(handle), kind_name(kind),
                  accepted.name);
}

fint handle_made(Control *record, Entry entry) {
  if (record == nullptr)
    report_and_exit(entry, "the toolkit could make no record: its record space or memory is "
                           "used up (close the windows the program no longer needs)");
  return handle_of(record);
}

} // namespace appwrap
