// The FLTK backend's table: what app_new_app chooses when APPWRAP_DISPLAY is
// unset (the native windows).
#include "backend_choice.h"
#include "internal.h"

namespace apptk {

#define APPTK_FLTK_ROW(result, name, params, args) &fltk::name,
const Backend FLTK_BACKEND = {"fltk", fltk::SVG_FONTS, fltk::write_pdf,
                              APPTK_BACKEND_OPERATIONS(APPTK_FLTK_ROW, APPTK_FLTK_ROW)};
#undef APPTK_FLTK_ROW

} // namespace apptk
