// The backend-neutral drawing code: ticks and their values, the pixel
// pieces a raster backend draws, SVG text, memory per point, and writing a
// file whole or not at all.
#include "display_list.h"
#include "pixel_path.h"
#include "png_writer.h"
#include "safe_file.h"
#include "svg_writer.h"
#include "ticks.h"

#include <gtest/gtest.h>
#include <png.h>

#include <dirent.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace apptk;

namespace {

std::string labels(double a, double b, int intervals) {
  const Ticks t = round_ticks(a, b, intervals);
  std::string out;
  for (double v : t.values)
    out += (out.empty() ? "" : " ") + tick_label(v, t);
  return out;
}

TEST(Ticks, RoundValuesReadWellForEachScale) {
  const struct {
    float a, b;
    int intervals;
    const char *expected;
  } cases[] = {
      {0, 1, 5, "0 0.2 0.4 0.6 0.8 1.0"},
      {-3.7f, 12.2f, 5, "0 5 10"},
      {-3.7f, 12.2f, 8, "-2 0 2 4 6 8 10 12"},
      {0, 1e6f, 5, "0 2.0E+05 4.0E+05 6.0E+05 8.0E+05 1.0E+06"},
      {1e-3f, 2e-3f, 5, "0.0010 0.0012 0.0014 0.0016 0.0018 0.0020"},
      {10, 0, 2, "0 5 10"}, // a reversed scale
      {-1e-6f, 1e-6f, 4, "-1.0E-06 -5.0E-07 0 5.0E-07 1.0E-06"},
      {0.5f, 0.51f, 5, "0.500 0.502 0.504 0.506 0.508 0.510"},
      {-250, -50, 4, "-250 -200 -150 -100 -50"},
      {1, 1.0001f, 5, "1.00000 1.00002 1.00004 1.00006 1.00008 1.00010"},
      {1e-4f, 2e-4f, 5, "1.0E-04 1.2E-04 1.4E-04 1.6E-04 1.8E-04 2.0E-04"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(labels(c.a, c.b, c.intervals), c.expected) << c.a << ".." << c.b;
}

// Pieces of a polyline through the given world points, with the pixel scale.
std::vector<std::vector<PixelPoint>> pieces(const std::vector<float> &x,
                                            const std::vector<float> &y, int *dots = nullptr) {
  DrawingState s;
  set_area_size(s, 100, 100);
  EXPECT_EQ(add_points(s, DRAW_LINES, static_cast<int>(x.size()), x.data(), y.data()), DRAWN);
  std::vector<std::vector<PixelPoint>> out;
  std::vector<PixelPoint> buffer;
  if (dots)
    *dots = 0;
  pixel_pieces(s.commands.at(0), 100, 100, 0, 0, buffer,
               [&](const PixelPoint *p, std::size_t n, bool dot) {
                 out.emplace_back(p, p + n);
                 if (dots)
                   *dots += dot;
               });
  return out;
}

std::string shown(const std::vector<std::vector<PixelPoint>> &ps) {
  std::ostringstream out;
  for (const auto &piece : ps) {
    out << (out.tellp() > 0 ? " [" : "[");
    for (const PixelPoint &p : piece)
      out << " " << p.x << "," << p.y;
    out << " ]";
  }
  return out.str();
}

TEST(PixelPieces, NaNAndInfinityBreakTheLineAndLonePointsDrawNothing) {
  const float nan = NAN, inf = INFINITY;
  EXPECT_EQ(shown(pieces({1, 2, nan, 4, 5, 6}, {1, 2, 3, 4, 5, 6})), "[ 1,1 2,2 ] [ 4,4 5,5 6,6 ]");
  EXPECT_EQ(shown(pieces({1, 2, 3, 4, 5}, {1, 2, inf, 4, 5})), "[ 1,1 2,2 ] [ 4,4 5,5 ]");
  EXPECT_EQ(shown(pieces({1, nan, 3, nan, 5, 6}, {1, 1, 1, 1, 1, 1})), "[ 5,1 6,1 ]");
}

TEST(PixelPieces, PointsOnOnePixelMergeAndAPieceOnOnePixelIsADot) {
  int dots = 0;
  EXPECT_EQ(shown(pieces({1, 1.2f, 1.4f, 3, 3.3f, 1}, {1, 0.9f, 1.1f, 1, 1, 1})),
            "[ 1,1 3,1 1,1 ]");
  EXPECT_EQ(shown(pieces({5, 5.1f, 5.2f}, {5, 5, 5}, &dots)), "[ 5,5 ]");
  EXPECT_EQ(dots, 1);
}

TEST(PixelPieces, FarPointsAreCutAtTheReachKeepingTheLinesDirection) {
  // From (50, 50) to a point 1e9 pixels right: cut where x = 100 + reach.
  const auto ps = pieces({50, 1e9f, 50}, {50, 50, 60});
  ASSERT_EQ(ps.size(), 2u);
  EXPECT_EQ(shown({ps[0]}), "[ 50,50 " + std::to_string(100 + int(PIXEL_REACH)) + ",50 ]");
  EXPECT_EQ(ps[1].back().x, 50);
  EXPECT_EQ(ps[1].back().y, 60);
  // A segment from far left to far right across the area still shows.
  const auto across = pieces({-1e9f, 1e9f}, {20, 20});
  EXPECT_EQ(shown(across), "[ " + std::to_string(-int(PIXEL_REACH)) + ",20 " +
                               std::to_string(100 + int(PIXEL_REACH)) + ",20 ]");
}

TEST(Scale, RefusedScaleKeepsTheMappingAndClicksMapBack) {
  DrawingState s;
  set_area_size(s, 405, 300); // frame columns 75..375, rows 20..260
  ASSERT_EQ(set_scale(s, 0, 30, 0, 24), DRAWN);
  for (auto bad :
       {std::vector<float>{1, 1, 0, 1}, {0, 1, 2, 2}, {NAN, 1, 0, 1}, {0, INFINITY, 0, 1}})
    EXPECT_EQ(set_scale(s, bad[0], bad[1], bad[2], bad[3]), BAD_SCALE);
  EXPECT_DOUBLE_EQ(s.map.px(0), 75);
  EXPECT_DOUBLE_EQ(s.map.px(30), 375);
  EXPECT_DOUBLE_EQ(s.map.py(0), 260);
  EXPECT_DOUBLE_EQ(s.map.py(24), 20);
  float x, y;
  unmap(s, 225, 140, &x, &y);
  EXPECT_FLOAT_EQ(x, 15);
  EXPECT_FLOAT_EQ(y, 12);
  // A narrow scale far from 0 still lands on whole pixels.
  ASSERT_EQ(set_scale(s, 1e6f, 1e6f + 300, 0, 24), DRAWN);
  EXPECT_DOUBLE_EQ(s.map.px(1e6f + 150), 225);
}

TEST(Memory, APolylineKeepsEightBytesAPointPlusAConstant) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizer's allocator does not answer mallinfo2";
#endif
  constexpr int n = 1000000;
  std::vector<float> x(n, 1.0f), y(n, 2.0f);
  DrawingState s;
  set_area_size(s, 100, 100);
  ASSERT_EQ(add_line(s, 0, 0, 1, 1), DRAWN); // the command vector exists already
  s.commands.reserve(4);
  const struct mallinfo2 before = mallinfo2();
  ASSERT_EQ(add_points(s, DRAW_LINES, n, x.data(), y.data()), DRAWN);
  const struct mallinfo2 after = mallinfo2();
  const std::size_t used = (after.uordblks + after.hblkhd) - (before.uordblks + before.hblkhd);
  EXPECT_LE(used, 8u * n + 4096) << used << " bytes";
  EXPECT_GE(used, 8u * n);
}

TEST(Axes, AllOrNothingAndNeedAScale) {
  DrawingState s;
  set_area_size(s, 405, 300);
  EXPECT_EQ(add_axes(s, "x", "y"), NO_SCALE);
  EXPECT_TRUE(s.commands.empty());
  ASSERT_EQ(set_scale(s, 0, 1, 0, 1), DRAWN);
  ASSERT_EQ(add_axes(s, "x", "y"), DRAWN);
  // The frame, 6 + 6 ticks with their values, two labels; the scale stays.
  EXPECT_EQ(s.commands.size(), 1u + 2 * (6 + 6) + 2);
  EXPECT_DOUBLE_EQ(s.map.px(1), 375);
}

// A new size maps the world's commands onto the new frame and makes the
// axes again for it; pixel commands stay where they were drawn.
TEST(Axes, FollowANewSizeWithTheWorldsCommands) {
  DrawingState s;
  set_area_size(s, 405, 300);
  ASSERT_EQ(add_line(s, 1, 2, 3, 4), DRAWN); // pixels
  ASSERT_EQ(set_scale(s, 0, 1, 0, 1), DRAWN);
  ASSERT_EQ(add_axes(s, "x", "y"), DRAWN);
  ASSERT_EQ(add_line(s, 0, 0, 1, 1), DRAWN); // the frame's diagonal
  set_area_size(s, 805, 500);                // frame columns 75..775, rows 20..460
  const DrawCommand &frame = s.commands[1], &diagonal = s.commands.back();
  ASSERT_EQ(frame.kind, DRAW_BOX);
  EXPECT_EQ(frame.xy()[2], 775.0f);
  EXPECT_EQ(frame.xy()[3], 460.0f);
  EXPECT_DOUBLE_EQ(diagonal.map.px(diagonal.xy()[2]), 775);
  EXPECT_DOUBLE_EQ(diagonal.map.py(diagonal.xy()[1]), 460);
  EXPECT_DOUBLE_EQ(s.commands[0].map.px(3), 3);
  // More room, more ticks: the frame, 11 + 11 ticks with values, two labels.
  EXPECT_EQ(s.commands.size(), 1u + 1 + 2 * (11 + 11) + 2 + 1);
  EXPECT_EQ(s.commands.back().kind, DRAW_LINES);
  // Back to the first size: the first list again.
  set_area_size(s, 405, 300);
  EXPECT_EQ(s.commands.size(), 1u + 1 + 2 * (6 + 6) + 2 + 1);
  EXPECT_EQ(s.commands[1].xy()[2], 375.0f);
}

TEST(Svg, TextBecomesWellFormedUtf8) {
  const struct {
    const char *in, *out;
  } cases[] = {
      {"a < b & c > d", "a &lt; b &amp; c &gt; d"},
      {"caf\xe9", "caf\xc3\xa9"},       // Latin-1, as the screen shows it
      {"caf\xc3\xa9", "caf\xc3\xa9"},   // UTF-8 kept
      {"bell\x07 tab\t", "bell tab\t"}, // control characters XML forbids
      {"\x85 C1", "? C1"},
      {"\xe2\x82", "\xc3\xa2?"}, // a cut sequence: its bytes one by one
  };
  for (const auto &c : cases)
    EXPECT_EQ(xml_text(c.in), c.out) << c.in;
}

// The SVG of s, as a string.
std::string svg_of(const DrawingState &s) {
  std::FILE *out = std::tmpfile();
  EXPECT_TRUE(write_svg(out, s, "sans-serif", 12));
  std::string text(static_cast<std::size_t>(std::ftell(out)), '\0');
  std::rewind(out);
  EXPECT_EQ(std::fread(&text[0], 1, text.size(), out), text.size());
  std::fclose(out);
  return text;
}

std::size_t count(const std::string &text, const std::string &what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++n;
  return n;
}

TEST(Svg, WorldCommandsAreClippedToThePlotFrame) {
  DrawingState s;
  set_area_size(s, 405, 300);
  ASSERT_EQ(add_line(s, 0, 5, 400, 5), DRAWN); // pixels: not clipped
  ASSERT_EQ(set_scale(s, 0, 1, 0, 1), DRAWN);
  ASSERT_EQ(add_line(s, -1, 0.5f, 2, 0.5f), DRAWN);
  ASSERT_EQ(add_line(s, 0.5f, -1, 0.5f, 2), DRAWN); // same frame: same group
  ASSERT_EQ(add_axes(s, "x", "y"), DRAWN);          // outside the frame
  set_area_size(s, 505, 400);                       // the world's commands follow the new frame
  ASSERT_EQ(add_text(s, 0.5f, 0.5f, "late"), DRAWN);
  const std::string svg = svg_of(s);
  // One frame, the larger area's (columns 75..475, rows 20..360), defined
  // once; the axes between the lines and the text close the first group.
  EXPECT_EQ(count(svg, "<clipPath "), 1u) << svg;
  EXPECT_EQ(count(svg, "<g clip-path=\"url(#frame1)\">"), 2u) << svg;
  EXPECT_NE(svg.find("<clipPath id=\"frame1\"><rect width=\"401\" height=\"341\" x=\"74.5\" "
                     "y=\"19.5\"/></clipPath>\n<g clip-path=\"url(#frame1)\">\n<polyline "),
            std::string::npos)
      << svg;
  // The pixel line comes before any group; the two world lines share one,
  // mapped onto the new frame (y = 0.5 at row 190).
  EXPECT_LT(svg.find("<polyline "), svg.find("<clipPath "));
  const std::size_t open = svg.find("<g clip-path=\"url(#frame1)\">");
  const std::size_t close = svg.find("</g>", open);
  EXPECT_EQ(count(svg.substr(open, close - open), "<polyline "), 2u) << svg;
  EXPECT_NE(svg.substr(open, close - open).find("-325.00,190.00 875.00,190.00"), std::string::npos)
      << svg;
  EXPECT_LT(close, svg.find(">x</text>"));
  EXPECT_LT(svg.rfind("<g clip-path=\"url(#frame1)\">"), svg.find(">late</text>"));
  EXPECT_LT(svg.find(">x</text>"), svg.rfind("<g clip-path=\"url(#frame1)\">"));
}

// The points= of each polyline element, and its dash offset ("" for none).
std::vector<std::pair<std::vector<std::string>, std::string>> polylines_of(const std::string &svg) {
  std::vector<std::pair<std::vector<std::string>, std::string>> out;
  for (std::size_t at = svg.find("<polyline points=\""); at != std::string::npos;
       at = svg.find("<polyline points=\"", at + 1)) {
    const std::size_t from = at + 18, to = svg.find('"', from), end = svg.find("/>", to);
    std::istringstream words(svg.substr(from, to - from));
    std::vector<std::string> points;
    for (std::string w; words >> w;)
      points.push_back(w);
    const std::string rest = svg.substr(to, end - to);
    const std::size_t dash = rest.find("stroke-dashoffset=\"");
    out.emplace_back(points, dash == std::string::npos
                                 ? ""
                                 : rest.substr(dash + 19, rest.find('"', dash + 19) - dash - 19));
  }
  return out;
}

// A dashed line 2 pixels wide of 5,000 points, each given twice: elements
// of 4,096 points at most, the second going on from the first's last point
// with the dashes where the first left them (4,095 steps of 0.05 pixels:
// 204.75, in dashes of 20). A run whose points all write the same is a dot.
TEST(Svg, LongPolylinesComeInElementsThatShareTheirEndsAndSkipRepeats) {
  DrawingState s;
  set_area_size(s, 405, 300);
  set_line_width(s, 2);
  ASSERT_TRUE(set_line_style(s, LINE_DASHED));
  std::vector<float> x, y;
  for (int i = 0; i < 5000; ++i)
    for (int twice = 0; twice < 2; ++twice) {
      x.push_back(10 + 0.05f * static_cast<float>(i));
      y.push_back(50);
    }
  ASSERT_EQ(add_points(s, DRAW_LINES, static_cast<int>(x.size()), x.data(), y.data()), DRAWN);
  const float dot_x[3] = {1, 1, 1.001f}, dot_y[3] = {2, 2, 2};
  ASSERT_EQ(add_points(s, DRAW_LINES, 3, dot_x, dot_y), DRAWN);
  const auto lines = polylines_of(svg_of(s));
  ASSERT_EQ(lines.size(), 3u);
  const auto &first = lines[0].first, &second = lines[1].first;
  ASSERT_EQ(first.size(), 4096u);
  ASSERT_EQ(second.size(), 905u);
  EXPECT_EQ(first.front(), "10.00,50.00");
  EXPECT_EQ(first.back(), second.front());
  EXPECT_EQ(second.back(), "259.95,50.00");
  EXPECT_EQ(lines[0].second, "");
  EXPECT_EQ(lines[1].second, "4.750000");
  EXPECT_EQ(lines[2].first, (std::vector<std::string>{"1.00,2.00", "1.00,2.00"}));
}

std::string read_file(const std::string &path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The names in a folder, sorted: no temporary file may stay behind.
std::vector<std::string> entries(const char *dir) {
  std::vector<std::string> names;
  if (DIR *d = opendir(dir)) {
    while (dirent *e = readdir(d))
      if (e->d_name[0] != '.')
        names.push_back(e->d_name);
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(WholeFile, AFailedWriteKeepsTheOldFileAndLeavesNothingBehind) {
  char dir[] = "/tmp/drawing_common_XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string path = std::string(dir) + "/plot.svg";
  std::string why;
  auto writes = [](const char *text) {
    return [text](std::FILE *out, std::string &) { return std::fputs(text, out) >= 0; };
  };
  ASSERT_TRUE(write_whole_file(path, writes("old"), why)) << why;
  EXPECT_FALSE(write_whole_file(
      path,
      [](std::FILE *out, std::string &reason) {
        std::fputs("half", out);
        reason = "the encoder failed";
        return false;
      },
      why));
  EXPECT_EQ(why, "cannot write " + path + ": the encoder failed");
  EXPECT_EQ(read_file(path), "old");
  ASSERT_TRUE(write_whole_file(path, writes("new"), why)) << why;
  EXPECT_EQ(read_file(path), "new");
  EXPECT_FALSE(write_whole_file(std::string(dir) + "/no/such/plot.png", writes("x"), why));
  EXPECT_EQ(why,
            "cannot create " + std::string(dir) + "/no/such/plot.png: No such file or directory");
  // A directory in the way of the name: refused, the directory untouched.
  const std::string taken = std::string(dir) + "/taken.png";
  ASSERT_EQ(mkdir(taken.c_str(), 0700), 0);
  EXPECT_FALSE(write_whole_file(taken, writes("x"), why));
  EXPECT_EQ(why, "cannot save over " + taken + ": it is a folder");
  EXPECT_EQ(entries(dir), (std::vector<std::string>{"plot.svg", "taken.png"}));
  rmdir(taken.c_str());
  std::remove(path.c_str());
  rmdir(dir);
}

// The names Windows gives to devices, in any folder, case and extension.
TEST(WholeFile, ReservedDeviceNames) {
  const struct {
    const char *path, *device;
  } cases[] = {
      {"CON", "CON"},       {"prn.png", "PRN"},  {"out/aux.svg", "AUX"}, {"C:\\tmp\\Nul", "NUL"},
      {"com1.svg", "COM1"}, {"LPT9", "LPT9"},    {"nul .png", "NUL"},    {"com0.svg", ""},
      {"com10.svg", ""},    {"console.svg", ""}, {"aux/plot.svg", ""},   {"auxiliary", ""},
      {"lpt", ""},          {"my-con.png", ""},  {"plot.con", ""},       {"", ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(reserved_device_name(c.path), c.device) << c.path;
}

TEST(PngStored, ChecksumsMatchTheirKnownValues) {
  const auto bytes = [](const char *t) { return reinterpret_cast<const unsigned char *>(t); };
  EXPECT_EQ(crc32_update(0, bytes("123456789"), 9), 0xCBF43926u);
  EXPECT_EQ(crc32_update(crc32_update(0, bytes("1234"), 4), bytes("56789"), 5), 0xCBF43926u);
  EXPECT_EQ(adler32_update(1, bytes("Wikipedia"), 9), 0x11E60398u);
  // Long enough for the sums to be reduced on the way (5552 bytes a run).
  std::vector<unsigned char> ff(100000, 0xFF);
  std::uint32_t a = 1, b = 0;
  for (unsigned char v : ff) {
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  EXPECT_EQ(adler32_update(1, ff.data(), ff.size()), (b << 16) | a);
}

// The encoder of our own, read back by libpng: one stored block, several,
// and a block boundary inside a row.
TEST(PngStored, LibpngReadsBackTheSamePixels) {
  for (const auto &[width, height] :
       std::vector<std::pair<int, int>>{{1, 1}, {3, 2}, {200, 120}, {560, 360}}) {
    std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
    for (std::size_t i = 0; i < rgb.size(); ++i)
      rgb[i] = static_cast<unsigned char>(i * 7 + i / 3);
    std::FILE *out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    std::string why;
    ASSERT_TRUE(write_png_stored(out, rgb.data(), width, height, why)) << why;
    std::vector<unsigned char> file(static_cast<std::size_t>(std::ftell(out)));
    std::rewind(out);
    ASSERT_EQ(std::fread(file.data(), 1, file.size(), out), file.size());
    std::fclose(out);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&image, file.data(), file.size()))
        << width << "x" << height << ": " << image.message;
    EXPECT_EQ(static_cast<int>(image.width), width);
    EXPECT_EQ(static_cast<int>(image.height), height);
    image.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> back(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, back.data(), 0, nullptr)) << image.message;
    EXPECT_EQ(back, rgb) << width << "x" << height;
  }
  std::string why;
  EXPECT_FALSE(write_png_stored(stdout, nullptr, 0, 5, why));
  EXPECT_EQ(why, "a picture needs pixels");
}

} // namespace
