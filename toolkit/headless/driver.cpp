// The headless backend's table: what app_new_app chooses for
// APPWRAP_DISPLAY=none. Drawings are saved as natively: the native SVG font
// families and PDF writer (none on Windows).
#include "backend_choice.h"
#include "internal.h"

#ifdef _WIN32
#include "../win32/internal.h"
#define APPTK_NATIVE_SAVES win32::SVG_FONTS, nullptr
#else
#include "../fltk/internal.h"
#define APPTK_NATIVE_SAVES fltk::SVG_FONTS, fltk::write_pdf
#endif

namespace apptk {

#define APPTK_HEADLESS_ROW(result, name, params, args) &headless::name,
const Backend HEADLESS_BACKEND = {"none", APPTK_NATIVE_SAVES,
                                  APPTK_BACKEND_OPERATIONS(APPTK_HEADLESS_ROW, APPTK_HEADLESS_ROW)};
#undef APPTK_HEADLESS_ROW
#undef APPTK_NATIVE_SAVES

} // namespace apptk
