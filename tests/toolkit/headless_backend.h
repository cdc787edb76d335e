// What the common rules' test gives in place of a backend: fonts of fixed
// metrics (a font of size N is N pixels high, 7 pixels a character) and a
// record of every app_change_scroll_bar call.
#ifndef HEADLESS_BACKEND_H
#define HEADLESS_BACKEND_H

#include "app.h"

#include <ostream>
#include <vector>

namespace headless {

struct ScrollBarCall {
  Control *bar;
  int pos, max, page;
  bool operator==(const ScrollBarCall &o) const {
    return bar == o.bar && pos == o.pos && max == o.max && page == o.page;
  }
};
inline std::ostream &operator<<(std::ostream &out, const ScrollBarCall &c) {
  return out << "{" << static_cast<const void *>(c.bar) << ", " << c.pos << ", " << c.max << ", "
             << c.page << "}";
}

void reset(); // forgets the calls
const std::vector<ScrollBarCall> &scroll_bar_calls();
// The redraws the table operations have asked for so far.
int table_redraw_count();

} // namespace headless

#endif
