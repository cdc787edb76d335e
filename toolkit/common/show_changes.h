// Changes the program makes show at once, even while it computes without
// returning to the loop, at the cost of a clock read each: after a change
// the pending redraws are drawn now, in each frame of SHOW_FRAME_MS the
// first SHOWN_ALWAYS times, then up to SHOWN_PER_FRAME times while the
// frame's drawing has taken less than SHOW_BUDGET_US; the changes after
// those in a frame wait for the next frame's first change (or the loop).
// After a drawing longer than a frame none follows for SHOW_QUIET_FACTOR
// times its length.
// A few changes and then a long computation show in full, on a busy
// machine too; a loop of changes spends about a tenth of its time drawing.
#ifndef APPTK_SHOW_CHANGES_H
#define APPTK_SHOW_CHANGES_H

namespace apptk {

constexpr int SHOW_FRAME_MS = 15;
constexpr int SHOWN_ALWAYS = 4;
constexpr int SHOWN_PER_FRAME = 8;
constexpr int SHOW_BUDGET_US = 1500;
constexpr int SHOW_QUIET_FACTOR = 9;

// Called by a backend after every change it has marked for redrawing.
void show_change();

} // namespace apptk

#endif
