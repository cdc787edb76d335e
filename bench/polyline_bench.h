// Shared by the drawing benches of each backend: the two polylines of
// 1,000,000 points, the timing helpers, and adding a polyline through
// DRAW_POLYLINE against a plain copy of its two arrays.
#ifndef APPWRAP_BENCH_POLYLINE_BENCH_H
#define APPWRAP_BENCH_POLYLINE_BENCH_H

#include "appwrap.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

namespace polyline_bench {

constexpr int N = 1000000;
constexpr int W = 480, H = 320;
constexpr float XMAX = 20;

inline double seconds(const std::function<void()> &run) {
  using Clock = std::chrono::steady_clock;
  auto start = Clock::now();
  run();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

inline double best_of(int times, const std::function<double()> &run) {
  double best = run();
  for (int i = 1; i < times; ++i)
    best = std::min(best, run());
  return best;
}

struct Data {
  const char *name;
  std::vector<float> x, y;
};

inline Data damped() {
  Data d{"damped oscillation", std::vector<float>(N), std::vector<float>(N)};
  for (int i = 0; i < N; ++i) {
    d.x[i] = XMAX * i / N;
    d.y[i] = std::exp(-0.25f * d.x[i]) * std::cos(3.0f * d.x[i]);
  }
  return d;
}

inline Data noise() {
  Data d{"uniform noise", std::vector<float>(N), std::vector<float>(N)};
  std::mt19937 gen(7);
  std::uniform_real_distribution<float> u(-1, 1);
  for (int i = 0; i < N; ++i) {
    d.x[i] = XMAX * i / N;
    d.y[i] = u(gen);
  }
  return d;
}

// Prints the cost of adding d to the drawing (cleared first) against a
// plain copy of both arrays into new memory.
inline void bench_add(const Data &d, int32_t drawing) {
  const int32_t n = N;
  double add = best_of(9, [&] {
    clear_drawing__(&drawing);
    return seconds([&] { draw_polyline__(&drawing, &n, d.x.data(), d.y.data()); });
  });
  double copy = best_of(9, [&] {
    float *cx = nullptr, *cy = nullptr;
    double t = seconds([&] {
      cx = static_cast<float *>(std::malloc(N * sizeof(float)));
      cy = static_cast<float *>(std::malloc(N * sizeof(float)));
      std::memcpy(cx, d.x.data(), N * sizeof(float));
      std::memcpy(cy, d.y.data(), N * sizeof(float));
    });
    std::free(cx);
    std::free(cy);
    return t;
  });
  std::printf("  add:    DRAW_POLYLINE %7.2f ms, plain copy of X and Y %7.2f ms, ratio %.2f\n",
              add * 1e3, copy * 1e3, add / copy);
}

} // namespace polyline_bench

#endif
