// The areas' pictures painted by the native renderer (the pixels that
// SAVE_DRAWING writes) and sent to the page as the rectangle that changed
// since the page's copy: a "picture" message, then the PNG as the one
// binary frame it announces.
#include "drawing_records.h"
#include "internal.h"
#include "picture_frame.h"
#include "pictures.h"
#include "server.h"
#include "view_input.h"
#include "widgetless.h"

#include <chrono>
#include <cstdio>
#include <unordered_map>
#include <vector>

namespace apptk {
namespace web {
namespace {

using Clock = std::chrono::steady_clock;

// An area's picture within a frame of the last one waits for the next send.
constexpr std::chrono::milliseconds FRAME{16};

struct PageCopy {
  std::vector<std::uint32_t> pixels; // as the page has them; empty: none
  int width = 0, height = 0;
  std::size_t words = 0; // a row
  bool changed = true;
  // The last picture sent was sent while the program ran on: the page
  // shows it only once the program waits, or a moment later.
  bool unsettled = false;
  Clock::time_point sent{};
};

std::unordered_map<Control *, PageCopy> copies;
// Until a page first connects nobody sees a picture: none is made (the page
// that connects is sent each one whole).
bool page_seen = false;
std::vector<unsigned char> png; // kept: its room serves the next picture

// The program waits: the page may show the picture it was sent last.
void settle(Server &server, Control *c, PageCopy &copy, bool settled) {
  if (!settled || !copy.unsettled)
    return;
  server.send_text(nlohmann::json{{"t", "settled"}, {"id", handle_of(c)}}.dump());
  copy.unsettled = false;
}

// Sends the part of the area's picture that differs from the page's copy;
// settled: the program waits now (the page shows it at once).
void send_picture(Server &server, Control *c, const DrawingState &s, PageCopy &copy, bool settled) {
  const Clock::time_point start = Clock::now();
  headless::Widgetless *w = headless::widgetless(c);
  const std::uint32_t *pixels = w ? w->picture.pixels(s, c->font->size) : nullptr;
  if (!pixels) // no memory for the picture now: tried again at the next send
    return;
  const std::size_t words = static_cast<std::size_t>(w->picture.stride()) / 4;
  PixelRect r{0, 0, s.width, s.height};
  const bool whole = copy.pixels.empty() || copy.width != s.width || copy.height != s.height ||
                     copy.words != words;
  if (!whole)
    r = changed_rect(pixels, copy.pixels.data(), s.width, s.height, words);
  copy.changed = false;
  if (r.empty())
    return settle(server, c, copy, settled);
  const Clock::time_point painted = Clock::now();
  std::string why;
  if (!encode_png(pixels, words, r, png, why)) {
    std::fprintf(stderr, "appwrap: a drawing's picture was not sent to the page: %s\n",
                 why.c_str());
    copy.pixels.clear(); // the page's copy is unknown now: the whole next time
    return;
  }
  // The program's time for the picture and when it left, for the page's
  // counts (the benches read them).
  const auto ms = [](Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
  };
  const double at =
      std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  const nlohmann::json message = {{"t", "picture"},
                                  {"id", handle_of(c)},
                                  {"w", s.width},
                                  {"h", s.height},
                                  {"x", r.x},
                                  {"y", r.y},
                                  {"rw", r.w},
                                  {"rh", r.h},
                                  {"paint_ms", ms(painted - start)},
                                  {"encode_ms", ms(Clock::now() - painted)},
                                  {"at", at},
                                  {"settled", settled},
                                  {"frames", 1}};
  server.send_text(message.dump());
  server.send_binary(png.data(), png.size());
  copy.pixels.assign(pixels, pixels + words * s.height);
  copy.width = s.width;
  copy.height = s.height;
  copy.words = words;
  copy.sent = Clock::now();
  copy.unsettled = !settled;
}

} // namespace

void picture_new(Control *drawing) {
  copies[drawing] = PageCopy{};
}

void picture_changed(Control *drawing) {
  copies[drawing].changed = true;
}

void send_pictures(bool at_rest) {
  Server *s = server();
  if (!s || !page_seen)
    return;
  const Clock::time_point now = Clock::now();
  for (auto at = copies.begin(); at != copies.end();) {
    Control *c = at->first;
    PageCopy &copy = at->second;
    const DrawingState *state = drawing_state_of(c);
    if (!state) { // the area is gone
      at = copies.erase(at);
      continue;
    }
    ++at;
    const bool resized = copy.width != state->width || copy.height != state->height;
    if (!copy.changed && !resized)
      settle(*s, c, copy, at_rest);
    else if (at_rest || resized || now - copy.sent >= FRAME)
      send_picture(*s, c, *state, copy, at_rest);
  }
}

void pictures_to_new_page() {
  page_seen = true;
  for (auto &[c, copy] : copies) {
    copy.pixels.clear();
    copy.changed = true;
    copy.unsettled = false;
    // No button is down and no pointer inside on a page just opened.
    if (DrawingState *s = drawing_state_of(c)) {
      s->view.pressed = s->view.panning = false;
      drawing_pointer_left(c);
    }
  }
}

void forget_pictures() {
  copies.clear();
  page_seen = false;
  std::vector<unsigned char>().swap(png);
}

} // namespace web
} // namespace apptk
