// Choosing the backend at run time: app_new_app reads APPWRAP_DISPLAY and
// calls the chosen table's new_app; every other operation then goes to it.
#include "backend_choice.h"
#include "report.h"

#include <cstdlib>
#include <cstring>

namespace apptk {
namespace {

#ifdef _WIN32
const Backend &NATIVE = WIN32_BACKEND;
#else
const Backend &NATIVE = FLTK_BACKEND;
#endif
// Starts at the native table and is reassigned only after a null check, so backend() has a table
// to return even before app_new_app runs.
const Backend *chosen = &NATIVE;
int chosen_port = 0;

// A port of 1 to 65535 written in decimal digits only, else 0.
int port_of(const char *text) {
  long value = 0;
  if (!*text)
    return 0;
  for (const char *p = text; *p; ++p) {
    // Testing value before the multiplication keeps it at 655359 or less, so a long digit string
    // cannot overflow. "655350" passes here at its sixth digit and is refused by the last check.
    if (*p < '0' || *p > '9' || value > 65535)
      return 0;
    value = value * 10 + (*p - '0');
  }
  return value <= 65535 ? static_cast<int>(value) : 0;
}

} // namespace

const Backend &backend() {
  return *chosen;
}

int web_port() {
  return chosen_port;
}

const Backend *backend_named(const char *value, int &port, std::string &why) {
  port = 0;
  if (!value || !*value)
    return &NATIVE;
  if (std::strcmp(value, "none") == 0) {
#ifdef APPTK_WITH_HEADLESS
    return &HEADLESS_BACKEND;
#else
    why = "this build has no headless backend";
    return nullptr;
#endif
  }
  // The fourth character is tested so that "website" is not taken for "web".
  if (std::strncmp(value, "web", 3) == 0 && (value[3] == '\0' || value[3] == ':')) {
    // "web" skips the parse and keeps port 0, while "web:8080" sets 8080. "web:" and "web:0" both
    // parse to 0 and are refused, since 0 already means any free port.
    if (value[3] == ':' && (port = port_of(value + 4)) == 0) {
      why = "the port after \"web:\" must be a number from 1 to 65535";
      return nullptr;
    }
#ifdef APPTK_WITH_WEB
    return &WEB_BACKEND;
#else
    why = "this build has no web backend";
    return nullptr;
#endif
  }
  why = "APPWRAP_DISPLAY must be unset (windows on this display), none (no windows) "
        "or web[:PORT] (a page in a browser)";
  return nullptr;
}

} // namespace apptk

using namespace apptk;

App *app_new_app(int argc, char **argv) {
  const char *value = std::getenv("APPWRAP_DISPLAY");
  int port = 0;
  std::string why;
  const Backend *b = backend_named(value, port, why);
  if (!b) {
    // value is not null here: backend_named gives the native table for an unset variable.
    report("app_new_app", "APPWRAP_DISPLAY is \"%s\": %s", value, why.c_str());
    return nullptr;
  }
  // Set before new_app runs, so that calls it makes through backend() reach the new table. A
  // refused value returns earlier and leaves the previous choice in force.
  chosen = b;
  chosen_port = port;
  return b->new_app(argc, argv);
}
