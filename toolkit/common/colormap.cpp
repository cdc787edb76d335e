// The colour maps' tables, made once by straight-line steps in RGB between
// sample points of each map's published definition, evenly spaced from 0 to 1.
#include "colormap.h"

#include <cctype>
#include <cstring>

namespace apptk {

namespace {

struct Stops {
  const char *name;
  // At least 2, since colours are blended between neighbouring points; the entries of rgb past
  // count are zero and not read.
  int count;
  std::uint32_t rgb[11]; // 0xRRGGBB at 0, 1/(count-1), ..., 1
};

// The order must be that of ColorMap, because a row's index is cast to the enum and back. Names
// must be lower case, as only the caller's letters are lowered before comparing.
const Stops STOPS[] = {
    {"viridis",
     10,
     {0x440154, 0x482878, 0x3e4989, 0x31688e, 0x26828e, 0x1f9e89, 0x35b779, 0x6ece58, 0xb5de2b,
      0xfde725}},
    {"magma",
     10,
     {0x000004, 0x180f3d, 0x440f76, 0x721f81, 0x9e2f7f, 0xcd4071, 0xf1605d, 0xfd9668, 0xfeca8d,
      0xfcfdbf}},
    {"gray", 2, {0x000000, 0xffffff}},
    // Diverging: blue through a light grey to red.
    {"coolwarm",
     9,
     {0x3b4cc0, 0x6282ea, 0x8db0fe, 0xb8d0f9, 0xdddddd, 0xf5c4ad, 0xf49a7b, 0xde604d, 0xb40426}},
};

constexpr int MAPS = sizeof STOPS / sizeof STOPS[0];

struct Tables {
  std::uint32_t colours[MAPS][MAP_COLOURS];
  Tables() {
    for (int m = 0; m < MAPS; ++m) {
      const Stops &s = STOPS[m];
      for (int i = 0; i < MAP_COLOURS; ++i) {
        // For viridis, with 10 points, colour 100 lies at 100 * 9 / 255 = 3.53, so it is blended
        // 53 per cent of the way from point 3 to point 4.
        const double at = static_cast<double>(i) * (s.count - 1) / (MAP_COLOURS - 1);
        int k = static_cast<int>(at);
        // The last colour falls exactly on the last point, which has no right neighbour; one step
        // back makes f 1 and gives that point's colour.
        if (k >= s.count - 1)
          k = s.count - 2;
        const double f = at - k;
        std::uint32_t out = 0xFF000000u;
        for (int shift = 16; shift >= 0; shift -= 8) {
          const double a = (s.rgb[k] >> shift) & 0xFF, b = (s.rgb[k + 1] >> shift) & 0xFF;
          // The blend stays within 0..255, so a channel cannot spill into the next.
          out |= static_cast<std::uint32_t>(a + (b - a) * f + 0.5) << shift;
        }
        colours[m][i] = out;
      }
    }
  }
};

const Tables &tables() {
  // Built at the first call, and only once even when threads race to it.
  static const Tables t;
  return t;
}

} // namespace

bool color_map_named(const char *name, ColorMap *map) {
  // A null name counts as empty and matches no map.
  std::size_t n = name ? std::strlen(name) : 0;
  while (n > 0 && name[n - 1] == ' ')
    --n;
  for (int m = 0; m < MAPS; ++m) {
    const char *want = STOPS[m].name;
    if (std::strlen(want) != n)
      continue;
    std::size_t i = 0;
    while (i < n && std::tolower(static_cast<unsigned char>(name[i])) == want[i])
      ++i;
    if (i == n) {
      *map = static_cast<ColorMap>(m);
      return true;
    }
  }
  return false;
}

const char *color_map_name(ColorMap map) {
  return STOPS[map].name;
}

const std::uint32_t *color_map_table(ColorMap map) {
  return tables().colours[map];
}

} // namespace apptk
