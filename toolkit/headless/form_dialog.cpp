// The form dialog without a display: one line on stderr with the title and
// the fields' labels, then cancelled, as no one can answer it.
#include "internal.h"
#include "report.h"

#include <string>

namespace apptk::headless {

char *ask_form(App *app, const char *title, const AppField *fields, int nfields) {
  if (!live_app(app) || nfields < 0)
    return nullptr;
  std::string labels;
  for (int i = 0; i < nfields; ++i)
    labels += (i ? ", " : "") + one_line(fields[i].label);
  report("app_ask_form", "\"%s\": %s -- cancelled, as no one can answer without a display",
         one_line(title).c_str(), labels.c_str());
  return nullptr;
}

} // namespace apptk::headless
