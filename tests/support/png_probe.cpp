// Reads PNG files for the scripts that check pixels:
//   png_probe FILE size               prints "WIDTH HEIGHT"
//   png_probe FILE pixel X Y          prints "R G B" of pixel (X, Y)
//   png_probe FILE differ OTHER X Y [T]  prints how many pixels of OTHER differ
//                                     from FILE's pixels at offset (X, Y) (by
//                                     more than T in a channel, where given)
//   png_probe FILE differ_in OTHER X Y W H  prints how many pixels of the
//                                     rectangle differ between FILE and OTHER
//                                     (pictures of one size)
//   png_probe FILE dark X Y W H       prints how many pixels of the rectangle
//                                     are dark (R + G + B below 384): text
//   png_probe FILE runs Y X1 X2       prints the lengths of the runs of dark
//                                     and light pixels along row Y, X1..X2,
//                                     alternating, the first one dark; a
//                                     pixel half covered by antialiased black
//                                     is on the edge, so runs are right within one
//   png_probe FILE near R G B X Y W H prints how many pixels of the rectangle
//                                     are within 60 of colour R G B in each
//                                     channel: antialiased lines of a colour
//   png_probe FILE greys X Y W H      prints how many grey levels strictly between
//                                     black and white the rectangle holds
//   png_probe FILE compare X1 Y1 W H X2 Y2
//                                     prints how many pixels of the rectangle
//                                     at (X1, Y1) differ from the one at (X2, Y2)
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb; // 3 bytes a pixel
  const unsigned char *at(int x, int y) const { return &rgb[(std::size_t(y) * width + x) * 3]; }
};

[[noreturn]] void fail(const std::string &why) {
  std::fprintf(stderr, "png_probe: %s\n", why.c_str());
  std::exit(2);
}

Picture read(const char *path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path))
    fail(std::string(path) + ": " + image.message);
  image.format = PNG_FORMAT_RGB;
  Picture p;
  p.width = static_cast<int>(image.width);
  p.height = static_cast<int>(image.height);
  p.rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, p.rgb.data(), 0, nullptr))
    fail(std::string(path) + ": " + image.message);
  return p;
}

bool is_dark(const unsigned char *c) {
  return c[0] + c[1] + c[2] < 384;
}

void inside(const Picture &p, int x, int y) {
  if (x < 0 || y < 0 || x >= p.width || y >= p.height)
    fail("pixel outside the picture");
}

void inside(const Picture &p, int x, int y, int w, int h) {
  if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > p.width || y + h > p.height)
    fail("the rectangle is not inside the picture");
}

} // namespace

int main(int argc, char **argv) {
  if (argc < 3)
    fail(
        "usage: png_probe FILE size | pixel X Y | differ OTHER X Y [T] | differ_in OTHER X Y W H | "
        "dark X Y W H | runs Y X1 X2 | near R G B X Y W H | greys X Y W H | "
        "compare X1 Y1 W H X2 Y2");
  const Picture p = read(argv[1]);
  const std::string what = argv[2];
  if (what == "size") {
    std::printf("%d %d\n", p.width, p.height);
  } else if (what == "pixel" && argc == 5) {
    const int x = std::atoi(argv[3]), y = std::atoi(argv[4]);
    if (x < 0 || y < 0 || x >= p.width || y >= p.height)
      fail("pixel outside the picture");
    const unsigned char *c = p.at(x, y);
    std::printf("%d %d %d\n", c[0], c[1], c[2]);
  } else if (what == "differ" && (argc == 6 || argc == 7)) {
    const Picture q = read(argv[3]);
    const int ox = std::atoi(argv[4]), oy = std::atoi(argv[5]);
    const int t = argc == 7 ? std::atoi(argv[6]) : 0;
    if (ox < 0 || oy < 0 || ox + q.width > p.width || oy + q.height > p.height)
      fail("the other picture does not fit at that offset");
    long differ = 0;
    for (int y = 0; y < q.height; ++y)
      for (int x = 0; x < q.width; ++x) {
        const unsigned char *a = p.at(ox + x, oy + y), *b = q.at(x, y);
        differ +=
            std::abs(a[0] - b[0]) > t || std::abs(a[1] - b[1]) > t || std::abs(a[2] - b[2]) > t;
      }
    std::printf("%ld\n", differ);
  } else if (what == "differ_in" && argc == 8) {
    const Picture q = read(argv[3]);
    const int x0 = std::atoi(argv[4]), y0 = std::atoi(argv[5]);
    const int w = std::atoi(argv[6]), h = std::atoi(argv[7]);
    if (q.width != p.width || q.height != p.height)
      fail("the pictures differ in size");
    if (x0 < 0 || y0 < 0 || w < 0 || h < 0 || x0 + w > p.width || y0 + h > p.height)
      fail("the rectangle is not inside the pictures");
    long differ = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) {
        const unsigned char *a = p.at(x, y), *b = q.at(x, y);
        differ += a[0] != b[0] || a[1] != b[1] || a[2] != b[2];
      }
    std::printf("%ld\n", differ);
  } else if (what == "dark" && argc == 7) {
    const int x0 = std::atoi(argv[3]), y0 = std::atoi(argv[4]);
    const int w = std::atoi(argv[5]), h = std::atoi(argv[6]);
    if (x0 < 0 || y0 < 0 || w < 0 || h < 0 || x0 + w > p.width || y0 + h > p.height)
      fail("the rectangle is not inside the picture");
    long dark = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) {
        const unsigned char *c = p.at(x, y);
        dark += c[0] + c[1] + c[2] < 384;
      }
    std::printf("%ld\n", dark);
  } else if (what == "runs" && argc == 6) {
    const int y = std::atoi(argv[3]), x1 = std::atoi(argv[4]), x2 = std::atoi(argv[5]);
    inside(p, x1, y);
    inside(p, x2, y);
    int x = x1;
    while (x <= x2 && !is_dark(p.at(x, y)))
      ++x;
    const char *sep = "";
    while (x <= x2) {
      const bool d = is_dark(p.at(x, y));
      int n = 0;
      for (; x <= x2 && is_dark(p.at(x, y)) == d; ++x)
        ++n;
      std::printf("%s%d", sep, n);
      sep = " ";
    }
    std::printf("\n");
  } else if (what == "near" && argc == 10) {
    const int want[3] = {std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5])};
    const int x0 = std::atoi(argv[6]), y0 = std::atoi(argv[7]);
    const int w = std::atoi(argv[8]), h = std::atoi(argv[9]);
    inside(p, x0, y0);
    inside(p, x0 + w - 1, y0 + h - 1);
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) {
        const unsigned char *c = p.at(x, y);
        n += std::abs(c[0] - want[0]) <= 60 && std::abs(c[1] - want[1]) <= 60 &&
             std::abs(c[2] - want[2]) <= 60;
      }
    std::printf("%d\n", n);
  } else if (what == "greys" && argc == 7) {
    const int x0 = std::atoi(argv[3]), y0 = std::atoi(argv[4]);
    const int w = std::atoi(argv[5]), h = std::atoi(argv[6]);
    inside(p, x0, y0, w, h);
    bool seen[256] = {};
    int levels = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) {
        const unsigned char *c = p.at(x, y);
        if (c[0] == c[1] && c[1] == c[2] && c[0] > 0 && c[0] < 255 && !seen[c[0]]) {
          seen[c[0]] = true;
          ++levels;
        }
      }
    std::printf("%d\n", levels);
  } else if (what == "compare" && argc == 9) {
    const int x1 = std::atoi(argv[3]), y1 = std::atoi(argv[4]);
    const int w = std::atoi(argv[5]), h = std::atoi(argv[6]);
    const int x2 = std::atoi(argv[7]), y2 = std::atoi(argv[8]);
    inside(p, x1, y1, w, h);
    inside(p, x2, y2, w, h);
    long differ = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const unsigned char *a = p.at(x1 + x, y1 + y), *b = p.at(x2 + x, y2 + y);
        differ += a[0] != b[0] || a[1] != b[1] || a[2] != b[2];
      }
    std::printf("%ld\n", differ);
  } else {
    fail("unknown request " + what);
  }
  return 0;
}
