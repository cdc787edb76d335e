// Colour maps for images of 2-D fields: 256 colours each, from the low end
// of the value range to the high end. Backend-neutral.
#ifndef APPTK_COLORMAP_H
#define APPTK_COLORMAP_H

#include <cstdint>

namespace apptk {

enum ColorMap : std::uint8_t { MAP_VIRIDIS, MAP_MAGMA, MAP_GRAY, MAP_COOLWARM };

constexpr int MAP_COLOURS = 256;

// The map of a name as a Fortran text brings it: any case, trailing blanks
// ignored. False for an unknown name (map untouched).
bool color_map_named(const char *name, ColorMap *map);
const char *color_map_name(ColorMap map);

// The map's 256 colours, each 0xFFRRGGBB.
const std::uint32_t *color_map_table(ColorMap map);

// Cells without a value (NaN): light grey.
constexpr std::uint32_t NO_DATA_COLOUR = 0xFFD3D3D3u;

// The table index of z in zmin..zmax (zmin < zmax): clamped into the range
// first, so a value below zmin takes the first colour and one above zmax
// the last.
inline int color_index(float z, float zmin, float zmax) {
  const double t = (static_cast<double>(z) - zmin) / (static_cast<double>(zmax) - zmin);
  if (!(t > 0))
    return 0;
  if (t >= 1)
    return MAP_COLOURS - 1;
  return static_cast<int>(t * (MAP_COLOURS - 1) + 0.5);
}

} // namespace apptk

#endif
