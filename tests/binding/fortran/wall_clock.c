/* CALL WALLMS(IMS): milliseconds of a steady clock since the first call,
 * for Fortran 77 tests that time what they see (f2c has no SYSTEM_CLOCK). */
#include <stdint.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <time.h>
#endif

static int64_t clock_ms(void) {
#ifdef _WIN32
  LARGE_INTEGER now, rate;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&rate);
  return (int64_t)(now.QuadPart / (rate.QuadPart / 1000));
#else
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (int64_t)t.tv_sec * 1000 + t.tv_nsec / 1000000;
#endif
}

void wallms_(int32_t *ms) {
  static int64_t start = -1;
  const int64_t now = clock_ms();
  if (start < 0)
    start = now;
  *ms = (int32_t)(now - start);
}
