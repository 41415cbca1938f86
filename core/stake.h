#pragma once

#include <optional>
#include <string>

#include "curve_elements.h"
#include "curve_inputs.h"
#include "stake_table.h"

// Stake coordinates: the centre-line, left and right stakes along the curve.
namespace curvestake {

struct StakeRow {
  double chainage = 0;
  double centralAngle = 0;                  // θ, radians, at the centre between ZY and the stake
  double stakeAzimuth = 0;                  // φ, radians, azimuth from the centre to the stake
  double leftX = 0, leftY = 0;              // each to 4 decimals
  double centreLineX = 0, centreLineY = 0;  // each to 4 decimals
  double rightX = 0, rightY = 0;            // each to 4 decimals
};

// The nine padded texts of a row: chainage (12 units), six coordinates shown with 3 decimals
// (13 units each), central angle and azimuth (13 units each).
StakeFields stakeRowFields(const StakeRow& row);

// Neither function throws: each runs its own steps.

// The stake series at every interval from the whole-number part of the start chainage, then
// the curve end; appends one line per stake to `resultsText` and fills `table` when it exists.
void computeStakeSeries(const CurveInputs& inputs, const CurveElements& elements,
                        std::u16string& resultsText, std::optional<StakeTable>& table);

// The one stake at inputs.singleChainage; appends its line, writes no table row.
void computeSingleChainage(const CurveInputs& inputs, const CurveElements& elements,
                           std::u16string& resultsText);

}  // namespace curvestake
