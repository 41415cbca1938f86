#pragma once

#include <cstdint>
#include <functional>

#include "curve_elements.h"
#include "curve_inputs.h"

// Stake coordinates: the centre-line, left and right stakes along the curve, as numbers. How a
// stake is shown is the results text's business (core/results_text.h).
namespace curvestake {

struct StakeRow {
  double chainage = 0;
  double centralAngle = 0;                  // θ, radians, at the centre between ZY and the stake
  double stakeAzimuth = 0;                  // φ, radians, azimuth from the centre to the stake
  double leftX = 0, leftY = 0;              // each to 4 decimals
  double centreLineX = 0, centreLineY = 0;  // each to 4 decimals
  double rightX = 0, rightY = 0;            // each to 4 decimals
};

// The stake table's row a stake fills, counting from 1. 0 names no row: the one stake of
// single-chainage mode has none, and neither has the series' index-0 stake. A row past the
// table's last does not exist either.
inline constexpr std::int32_t kNoTableRow = 0;

using StakeVisitor = std::function<void(const StakeRow& stake, std::int32_t tableRow)>;

// Hands each stake of the computation to `visit` as soon as it is placed: in single-chainage mode
// the one stake at inputs.singleChainage; otherwise the series at every interval from the
// whole-number part of the start chainage, then the curve end. Never throws: each value is its
// own step, and one that fails keeps the value it had at the stake before.
void forEachStake(const CurveInputs& inputs, const CurveElements& elements,
                  const StakeVisitor& visit);

}  // namespace curvestake
