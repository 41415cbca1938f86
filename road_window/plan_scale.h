#pragma once

namespace curvestake::roadui {

// The longest "round" length (1, 2 or 5 times a power of ten, m) not longer than `metres`:
// the length of the scale bar.
double roundLengthAtMost(double metres);

// The spacing (m) of the whole-station labels: the smallest of interval × 1, 2, 5, 10, 20 …
// that puts labels at least `leastPixels` apart at `pixelsPerMetre`. Labels so land on stakes,
// and they thin out as the plan is zoomed out.
double stationLabelSpacing(double interval /*m*/, double pixelsPerMetre, double leastPixels);

}  // namespace curvestake::roadui
