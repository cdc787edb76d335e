// Marching squares: each square of four neighbouring values gives at most
// two segments between the crossings on its edges; segments that share an
// edge's crossing are joined into one polyline.
#include "contours.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <unordered_map>

namespace apptk {

namespace {

// A crossing on a grid edge, and the (at most two) segments that end on it.
struct Crossing {
  float x, y;
  int segments[2] = {-1, -1};
};

struct Segment {
  std::uint64_t ends[2];
  bool used = false;
};

class Tracer {
public:
  Tracer(const Grid &g, float level) : g_(g), level_(level) {
    dx_ = (static_cast<double>(g.x2) - g.x1) / g.nx;
    dy_ = (static_cast<double>(g.y2) - g.y1) / g.ny;
  }

  void run(std::vector<float> &x, std::vector<float> &y) {
    for (int j = 0; j + 1 < g_.ny; ++j)
      for (int i = 0; i + 1 < g_.nx; ++i)
        square(i, j);
    // Open lines first, from an end (a crossing with one segment), then
    // the closed ones from anywhere on them.
    for (int pass = 0; pass < 2; ++pass)
      for (std::size_t k = 0; k < segments_.size(); ++k) {
        if (segments_[k].used)
          continue;
        for (int end = 0; end < 2; ++end) {
          const Crossing &c = crossings_[segments_[k].ends[end]];
          if (pass == 1 || c.segments[1] < 0) {
            follow(static_cast<int>(k), end, x, y);
            break;
          }
        }
      }
  }

private:
  float z(int i, int j) const { return g_.z[static_cast<std::size_t>(j) * g_.nx + i]; }
  bool above(float v) const { return v >= level_; }

  // Edge ids: the edge from point (i, j) to (i + 1, j) or to (i, j + 1).
  std::uint64_t across(int i, int j) const {
    return 2 * (static_cast<std::uint64_t>(j) * g_.nx + i);
  }
  std::uint64_t up(int i, int j) const { return across(i, j) + 1; }

  // The crossing between points (i, j) and (k, l), made once.
  std::uint64_t crossing(std::uint64_t id, int i, int j, int k, int l) {
    auto found = crossings_.find(id);
    if (found != crossings_.end())
      return id;
    const double a = z(i, j), b = z(k, l);
    const double t = (level_ - a) / (b - a);
    Crossing c;
    c.x = static_cast<float>(g_.x1 + (i + 0.5 + t * (k - i)) * dx_);
    c.y = static_cast<float>(g_.y1 + (j + 0.5 + t * (l - j)) * dy_);
    crossings_.emplace(id, c);
    return id;
  }

  void segment(std::uint64_t a, std::uint64_t b) {
    const int n = static_cast<int>(segments_.size());
    Segment s;
    s.ends[0] = a;
    s.ends[1] = b;
    segments_.push_back(s);
    for (std::uint64_t e : {a, b}) {
      Crossing &c = crossings_[e];
      c.segments[c.segments[0] < 0 ? 0 : 1] = n;
    }
  }

  void square(int i, int j) {
    const float v[4] = {z(i, j), z(i + 1, j), z(i + 1, j + 1), z(i, j + 1)};
    for (float value : v)
      if (std::isnan(value))
        return; // no data: a gap
    const int index = above(v[0]) | above(v[1]) << 1 | above(v[2]) << 2 | above(v[3]) << 3;
    if (index == 0 || index == 15)
      return;
    // The edges bottom, right, top, left, and whether the level crosses each.
    const auto bottom = [&] { return crossing(across(i, j), i, j, i + 1, j); };
    const auto right = [&] { return crossing(up(i + 1, j), i + 1, j, i + 1, j + 1); };
    const auto top = [&] { return crossing(across(i, j + 1), i, j + 1, i + 1, j + 1); };
    const auto left = [&] { return crossing(up(i, j), i, j, i, j + 1); };
    if (index == 5 || index == 10) { // a saddle: the mean decides which corners join
      const bool centre = above((v[0] + v[1] + v[2] + v[3]) / 4);
      // Cut off the two corners on the centre's other side.
      if ((index == 5) == centre) { // bottom-right and top-left alone
        segment(bottom(), right());
        segment(top(), left());
      } else { // bottom-left and top-right alone
        segment(left(), bottom());
        segment(right(), top());
      }
      return;
    }
    std::uint64_t ends[2];
    int n = 0;
    if (above(v[0]) != above(v[1]))
      ends[n++] = bottom();
    if (above(v[1]) != above(v[2]))
      ends[n++] = right();
    if (above(v[2]) != above(v[3]))
      ends[n++] = top();
    if (above(v[3]) != above(v[0]))
      ends[n++] = left();
    segment(ends[0], ends[1]);
  }

  // The polyline through segment k, entered at its end `end`.
  void follow(int k, int end, std::vector<float> &x, std::vector<float> &y) {
    if (!x.empty()) {
      x.push_back(std::numeric_limits<float>::quiet_NaN());
      y.push_back(std::numeric_limits<float>::quiet_NaN());
    }
    std::uint64_t at = segments_[static_cast<std::size_t>(k)].ends[end];
    x.push_back(crossings_[at].x);
    y.push_back(crossings_[at].y);
    while (k >= 0) {
      Segment &s = segments_[static_cast<std::size_t>(k)];
      s.used = true;
      at = s.ends[0] == at ? s.ends[1] : s.ends[0];
      const Crossing &c = crossings_[at];
      x.push_back(c.x);
      y.push_back(c.y);
      const int next = c.segments[0] == k ? c.segments[1] : c.segments[0];
      k = next >= 0 && !segments_[static_cast<std::size_t>(next)].used ? next : -1;
    }
  }

  const Grid &g_;
  float level_;
  double dx_, dy_;
  std::unordered_map<std::uint64_t, Crossing> crossings_;
  std::vector<Segment> segments_;
};

} // namespace

void contour_lines(const Grid &g, float level, std::vector<float> &x, std::vector<float> &y) {
  if (g.nx < 2 || g.ny < 2 || std::isnan(level))
    return;
  Tracer(g, level).run(x, y);
}

int add_contours(DrawingState &s, const Grid &g, int nlev, const float *levels) {
  if (g.nx < 1 || g.ny < 1 || nlev < 0)
    return APP_DRAW_BAD_VALUE;
  const std::size_t before = s.commands.size(); // all levels or none
  int result = DRAWN;
  try {
    std::vector<float> x, y;
    for (int k = 0; k < nlev && result == DRAWN; ++k) {
      x.clear();
      y.clear();
      contour_lines(g, levels[k], x, y);
      if (x.size() > static_cast<std::size_t>(INT32_MAX))
        result = NO_MEMORY;
      else
        result = add_points(s, DRAW_LINES, static_cast<int>(x.size()), x.data(), y.data());
    }
  } catch (const std::bad_alloc &) {
    result = NO_MEMORY;
  }
  if (result != DRAWN)
    truncate(s, before);
  return result;
}

} // namespace apptk
