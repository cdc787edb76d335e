// The backends one library holds, and which one APPWRAP_DISPLAY chooses.
#ifndef APPTK_BACKEND_CHOICE_H
#define APPTK_BACKEND_CHOICE_H

#include "backend.h"

namespace apptk {

// The native windows: FLTK over X on Linux, Win32 on Windows.
#ifdef _WIN32
extern const Backend WIN32_BACKEND;
#else
extern const Backend FLTK_BACKEND;
#endif
// No display at all (APPWRAP_DISPLAY=none), where this build has it.
#ifdef APPTK_WITH_HEADLESS
extern const Backend HEADLESS_BACKEND;
#endif
// A page in a browser (APPWRAP_DISPLAY=web or web:PORT), where this build has it.
#ifdef APPTK_WITH_WEB
extern const Backend WEB_BACKEND;
#endif

// The table APPWRAP_DISPLAY's value names: "" (or unset) the native one,
// "none", "web" or "web:PORT" (PORT 1 to 65535, put in port; 0 for "web":
// a free one). Null with why for any other value or one this build lacks.
const Backend *backend_named(const char *value, int &port, std::string &why);

// The port app_new_app took from APPWRAP_DISPLAY (0: any free one).
int web_port();

} // namespace apptk

#endif
