// The headless backend's table: what app_new_app chooses for
// APPWRAP_DISPLAY=none. Drawings are saved as natively: the native PDF
// writer and SVG font families.
#include "backend_choice.h"
#include "internal.h"

#include "../fltk/internal.h"

namespace apptk {

#define APPTK_HEADLESS_ROW(result, name, params, args) &headless::name,
const Backend HEADLESS_BACKEND = {"none", fltk::SVG_FONTS, fltk::write_pdf,
                                  APPTK_BACKEND_OPERATIONS(APPTK_HEADLESS_ROW, APPTK_HEADLESS_ROW)};
#undef APPTK_HEADLESS_ROW

} // namespace apptk
