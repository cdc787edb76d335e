// An RGB picture (3 bytes a pixel, rows top to bottom) as a PNG file, with
// libpng. Backend-neutral.
#ifndef APPTK_PNG_WRITER_H
#define APPTK_PNG_WRITER_H

#include <cstdio>
#include <string>

namespace apptk {

// False, with the reason in why, when libpng or the stream fails.
bool write_png(std::FILE *out, const unsigned char *rgb, int width, int height, std::string &why);

} // namespace apptk

#endif
