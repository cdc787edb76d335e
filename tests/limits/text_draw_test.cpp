// A long line drawn a part at a time lands on the very pixels that FLTK
// gives the whole line: a text of 2,000 bytes, which FLTK still draws whole,
// started far before the picture and inside it, across and upwards.
#include <gtest/gtest.h>

// After gtest: X's headers define macros (None, Bool) that it uses as names.
#include "text_draw.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int W = 200, H = 120;

// The picture that draw makes on a white offscreen of W by H.
template <typename Draw> std::vector<unsigned char> picture(Draw draw) {
  Fl_Offscreen off = fl_create_offscreen(W, H);
  if (!fl_gc)
    fl_gc = XCreateGC(fl_display, off, 0, nullptr);
  fl_begin_offscreen(off);
  fl_color(FL_WHITE);
  fl_rectf(0, 0, W, H);
  fl_color(FL_BLACK);
  fl_font(FL_HELVETICA, 12);
  draw();
  std::unique_ptr<uchar[]> rgb(fl_read_image(nullptr, 0, 0, W, H));
  fl_end_offscreen();
  fl_delete_offscreen(off);
  return std::vector<unsigned char>(rgb.get(), rgb.get() + W * H * 3);
}

long dark(const std::vector<unsigned char> &p) {
  long n = 0;
  for (std::size_t i = 0; i < p.size(); i += 3)
    n += p[i] + p[i + 1] + p[i + 2] < 384;
  return n;
}

} // namespace

TEST(TextDraw, APartDrawnLandsWhereTheWholeLineDoes) {
  fl_open_display();
  AppFont font{};
  font.face = FL_HELVETICA;
  font.size = 12;
  fl_font(FL_HELVETICA, 12);
  for (int ch = APPTK_FIRST_MEASURED; ch <= APPTK_LAST_MEASURED; ++ch) {
    const char c = static_cast<char>(ch);
    font.widths[ch - APPTK_FIRST_MEASURED] = static_cast<int>(fl_width(&c, 1));
  }
  std::string text;
  for (int i = 0; text.size() < 2000; ++i)
    text += i % 7 ? static_cast<char>('a' + i % 26) : '\xc3', text += i % 7 ? "" : "\xa9";
  static_assert(apptk::fltk::WHOLE_TEXT_BYTES < 2000, "the text must be drawn a part at a time");
  struct {
    long long x, y;
    bool vertical;
  } cases[] = {{-3000, 60, false}, {20, 60, false}, {100, H + 3000, true}, {100, 80, true}};
  for (const auto &c : cases) {
    const auto part = picture([&] {
      apptk::fltk::draw_line_within(&font, text.c_str(), text.size(), c.x, c.y, c.vertical, 0,
                              c.vertical ? H : W);
    });
    const auto whole = picture([&] {
      if (c.vertical)
        fl_draw(90, text.c_str(), static_cast<int>(text.size()), static_cast<int>(c.x),
                static_cast<int>(c.y));
      else
        fl_draw(text.c_str(), static_cast<int>(text.size()), static_cast<int>(c.x),
                static_cast<int>(c.y));
    });
    EXPECT_GT(dark(whole), 100) << c.x << " " << c.y;
    EXPECT_TRUE(part == whole) << c.x << " " << c.y << ": " << dark(part) << " dark pixels, "
                               << dark(whole) << " when drawn whole";
  }
}
