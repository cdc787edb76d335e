// The Win32 backend's table: what app_new_app chooses when APPWRAP_DISPLAY is
// unset (the native windows).
#include "backend_choice.h"
#include "internal.h"

namespace apptk {

#define APPTK_WIN32_ROW(result, name, params, args) &win32::name,
const Backend WIN32_BACKEND = {"win32", win32::SVG_FONTS, nullptr,
                               APPTK_BACKEND_OPERATIONS(APPTK_WIN32_ROW, APPTK_WIN32_ROW)};
#undef APPTK_WIN32_ROW

} // namespace apptk
