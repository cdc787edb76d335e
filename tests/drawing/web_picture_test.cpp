// The pictures the web backend sends the page: the rectangle found changed
// since the last picture, and its PNG read back by libpng pixel for pixel.
#include "picture_frame.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <vector>

using apptk::web::changed_rect;
using apptk::web::encode_png;
using apptk::web::PixelRect;

namespace {

constexpr int W = 40, H = 30;
constexpr std::size_t WORDS = 48; // rows wider than the picture, as cairo's may be

std::vector<std::uint32_t> picture(std::uint32_t fill) {
  return std::vector<std::uint32_t>(WORDS * H, fill);
}

std::uint32_t &at(std::vector<std::uint32_t> &p, int x, int y) {
  return p[static_cast<std::size_t>(y) * WORDS + x];
}

TEST(PictureFrame, ChangedRectangleBoundsEveryChangedPixel) {
  struct Case {
    const char *what;
    std::vector<std::pair<int, int>> changed;
    PixelRect expected;
  } cases[] = {
      {"nothing", {}, {0, 0, 0, 0}},
      {"one pixel", {{7, 5}}, {7, 5, 1, 1}},
      {"the corners", {{0, 0}, {W - 1, H - 1}}, {0, 0, W, H}},
      {"the last column of the first row", {{W - 1, 0}}, {W - 1, 0, 1, 1}},
      // A later row that widens the rectangle to the left and right.
      {"a column, then a wider row", {{10, 2}, {10, 3}, {3, 9}, {20, 9}}, {3, 2, 18, 8}},
      // A row changing only inside the columns already found still counts.
      {"rows inside the known columns", {{2, 1}, {30, 1}, {15, 20}}, {2, 1, 29, 20}},
  };
  for (const Case &c : cases) {
    auto before = picture(0xFF102030), now = before;
    for (auto [x, y] : c.changed)
      at(now, x, y) = 0xFF102031;
    const PixelRect r = changed_rect(now.data(), before.data(), W, H, WORDS);
    EXPECT_EQ(r.x, c.expected.x) << c.what;
    EXPECT_EQ(r.y, c.expected.y) << c.what;
    EXPECT_EQ(r.w, c.expected.w) << c.what;
    EXPECT_EQ(r.h, c.expected.h) << c.what;
  }
}

TEST(PictureFrame, UnusedBytesAndPixelsBeyondTheWidthAreNoChange) {
  auto before = picture(0xFF102030), now = picture(0x00102030); // the top byte only
  for (int y = 0; y < H; ++y)
    for (std::size_t x = W; x < WORDS; ++x)
      now[y * WORDS + x] = 0xFFFFFFFF;
  EXPECT_TRUE(changed_rect(now.data(), before.data(), W, H, WORDS).empty());
}

// Decodes a PNG with libpng's simplified reader as RGB rows.
bool decode(const std::vector<unsigned char> &png, int &w, int &h,
            std::vector<unsigned char> &rgb) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size()))
    return false;
  image.format = PNG_FORMAT_RGB;
  w = static_cast<int>(image.width);
  h = static_cast<int>(image.height);
  rgb.resize(PNG_IMAGE_SIZE(image));
  return png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) != 0;
}

TEST(PictureFrame, PngHoldsTheRectangleInRgbOrder) {
  auto p = picture(0);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) // every pixel distinct, red, green and blue apart
      at(p, x, y) = 0xAB000000u | static_cast<std::uint32_t>(x * 6) << 16 |
                    static_cast<std::uint32_t>(y * 8) << 8 | static_cast<std::uint32_t>(x + y);
  struct Case {
    PixelRect r;
  } cases[] = {{{0, 0, W, H}}, {{5, 7, 9, 4}}, {{W - 1, H - 1, 1, 1}}};
  for (const Case &c : cases) {
    std::vector<unsigned char> png, rgb;
    std::string why;
    ASSERT_TRUE(encode_png(p.data(), WORDS, c.r, png, why)) << why;
    int w = 0, h = 0;
    ASSERT_TRUE(decode(png, w, h, rgb));
    ASSERT_EQ(w, c.r.w);
    ASSERT_EQ(h, c.r.h);
    int wrong = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const std::uint32_t v = at(p, c.r.x + x, c.r.y + y);
        const unsigned char *got = &rgb[(static_cast<std::size_t>(y) * w + x) * 3];
        wrong += got[0] != (v >> 16 & 0xFF) || got[1] != (v >> 8 & 0xFF) || got[2] != (v & 0xFF);
      }
    EXPECT_EQ(wrong, 0) << "rectangle at " << c.r.x << ", " << c.r.y;
  }
}

TEST(PictureFrame, AnEmptyRectangleIsRefused) {
  auto p = picture(0);
  std::vector<unsigned char> png{1, 2, 3};
  std::string why;
  EXPECT_FALSE(encode_png(p.data(), WORDS, PixelRect{3, 3, 0, 5}, png, why));
  EXPECT_TRUE(png.empty());
  EXPECT_FALSE(why.empty());
}

} // namespace
