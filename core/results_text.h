#pragma once

#include <string>

#include "curve_elements.h"
#include "stake.h"
#include "stake_table.h"

// The layout of the results text, as the window's results box and the command line show it:
// the element lines, then one line per stake.
namespace curvestake {

// Every line of the results text ends so, the last one too.
inline constexpr char16_t kLineEnd[] = u"\r\n";

// The header line of the stake table (82 UTF-16 code units, without the line end).
extern const std::u16string kStakeHeaderLine;

// The lines above the stake lines, each ending in kLineEnd: tangent length and azimuth, centre,
// curve length and deflection, the stake header, the turn and the azimuth centre→ZY. Never
// throws: a line that cannot be written is left out and the next one still follows.
std::u16string elementLines(const CurveElements& elements, bool rightTurn);

// Lays out `stake` into `line` (without its line end), reusing the line's buffer. Its nine
// fields, which are also the stake's cells in the stake table: the chainage (12 UTF-16 units),
// the six coordinates at 3 decimals, the central angle and the azimuth (13 units each), each
// padded with blanks to its width; a longer one passes whole. A step's helper: throws
// StepFailed (core/step.h) when a value cannot be written, so it is called inside a step.
void layOutStakeLine(const StakeRow& stake, StakeLine& line);

}  // namespace curvestake
