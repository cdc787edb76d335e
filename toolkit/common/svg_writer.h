// A display list as SVG: polylines as polyline elements (a NaN starts a new
// one), boxes and markers as rect, text as text, so the file stays vector.
// Backend-neutral.
#ifndef APPTK_SVG_WRITER_H
#define APPTK_SVG_WRITER_H

#include "display_list.h"

#include <cstdio>
#include <string>

namespace apptk {

// Writes the whole document; false when the stream reports an error.
bool write_svg(std::FILE *out, const DrawingState &s, const char *font_family, int font_size);

// A text as XML character data in UTF-8: valid UTF-8 kept, other bytes read
// as Latin-1 (as the screen shows them), markup characters escaped, control
// characters that XML forbids dropped.
std::string xml_text(const char *text);

} // namespace apptk

#endif
