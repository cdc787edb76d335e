// Rectangle arguments: the toolkit adds x + width and y + height, so a
// rectangle whose sums leave the 32-bit integers is the caller's mistake.
#include "application.h"
#include "report.h"

#include <cstdint>

namespace appwrap {

Rect rect_of(const fint *r, Entry entry) {
  const Rect rect{r[0], r[1], r[2], r[3]};
  const std::int64_t right = std::int64_t{rect.x} + rect.width;
  const std::int64_t bottom = std::int64_t{rect.y} + rect.height;
  if (right > INT32_MAX || right < INT32_MIN || bottom > INT32_MAX || bottom < INT32_MIN)
    report_and_exit(entry,
                    "x + width and y + height of the rectangle %d, %d, %d, %d must lie within "
                    "%d..%d",
                    static_cast<int>(rect.x), static_cast<int>(rect.y),
                    static_cast<int>(rect.width), static_cast<int>(rect.height), INT32_MIN,
                    INT32_MAX);
  return rect;
}

} // namespace appwrap
