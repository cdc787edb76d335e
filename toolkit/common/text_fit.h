// Long texts cut to what a control or an area can show, so that a window
// system is never handed a line longer than can appear (X refuses a request
// that is too long and ends the program). Cuts fall between UTF-8
// characters. Backend-neutral: each backend gives the width of a character.
#ifndef APPTK_TEXT_FIT_H
#define APPTK_TEXT_FIT_H

#include <climits>
#include <cstddef>
#include <string>

namespace apptk {

// A control narrower than this still shows its text's start.
constexpr int MIN_TEXT_ROOM = 64;
// Kept beside a text cut at the screen's width: a dialog's icon and margins,
// a menu item's shortcut, a title bar's buttons.
constexpr int SCREEN_MARGIN = 128;

// Bytes of the UTF-8 character that starts at p, at most end - p; a byte
// that starts no well-formed character is one character of its own.
std::size_t char_bytes(const char *p, const char *end);

// Each line of text (lines end at '\n') as a control shows it: a line at
// most keep pixels wide stays whole; a wider one keeps its characters up to
// and including the one that passes room pixels. width(p, n) gives the
// advance of the character in p[0, n). Never more than a few characters a
// pixel are kept, so that zero-width characters cannot make a line long.
// Lines past the first most_lines are left out.
template <typename Width>
std::string fit_lines(const char *text, int room, int keep, Width width,
                      long most_lines = LONG_MAX) {
  std::string out;
  const char *p = text;
  for (long line = 1;; ++line) {
    const char *end = p;
    while (*end && *end != '\n')
      ++end;
    const std::size_t most = 4 * static_cast<std::size_t>(keep > 0 ? keep : 0) + 256;
    long long sum = 0;
    std::size_t count = 0;
    const char *cut = nullptr; // just past the character that passed room
    const char *q = p;
    bool over = false; // wider than keep
    while (q < end && count < most) {
      const std::size_t n = char_bytes(q, end);
      sum += width(q, static_cast<int>(n));
      q += n;
      ++count;
      if (!cut && sum > room)
        cut = q;
      if (sum > keep) {
        over = true;
        break;
      }
    }
    out.append(p, (over && cut ? cut : q) - p);
    if (!*end || line >= most_lines)
      return out;
    out += '\n';
    p = end + 1;
  }
}

// The characters of a text that reach into a visible stretch: bytes
// [first, last), and travel, the pixels from the text's start to first.
struct TextSpan {
  std::size_t first = 0, last = 0;
  long long travel = 0;
};

// The text runs from its start along one axis; [from, to] is the visible
// stretch, in pixels travelled from the start (either may be negative).
// Characters wholly before from - margin or after to + margin are left out.
template <typename Width>
TextSpan visible_span(const char *text, std::size_t len, long long from, long long to, int margin,
                      Width width) {
  TextSpan s;
  const char *end = text + len, *q = text;
  long long t = 0;
  bool started = false;
  const std::size_t most =
      4 * static_cast<std::size_t>(to > from ? to - from : 0) + 4 * margin + 256;
  std::size_t count = 0;
  while (q < end) {
    const std::size_t n = char_bytes(q, end);
    const long long w = width(q, static_cast<int>(n));
    if (!started) {
      if (t + w < from - margin) {
        t += w;
        q += n;
        continue;
      }
      started = true;
      s.first = static_cast<std::size_t>(q - text);
      s.travel = t;
    }
    if (t > to + margin || ++count > most)
      break;
    t += w;
    q += n;
  }
  if (!started)
    s.first = len;
  s.last = static_cast<std::size_t>(q - text);
  return s;
}

} // namespace apptk

#endif
