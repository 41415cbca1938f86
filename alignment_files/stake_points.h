#pragma once

#include <span>
#include <string>
#include <vector>

#include "alignment/alignment.h"

// The stakes of an alignment as the named points a surveyor sets out: the centre stake always,
// the left and right stakes where their offset is not zero. Point names are unique within one
// list, as controllers refuse or overwrite a second point of the same name: where a station
// name comes again (the repeated stretch of a long chain, or two stakes under a millimetre apart
// that round to one station) the later stake's points carry "_2", "_3", … after the station.
namespace curvestake::road {

enum class StakeSide { Centre, Left, Right };

struct StakePoint {
  std::string name;  // the station and the side: "K0+020C", "K0+020L", "K0+020R"; a station's
                     // second stake "K0+020_2C", "K0+020_2L", "K0+020_2R", then "_3" …
  std::string code;  // the main point's name for main points ("ZH JD3", "QD", "ZD"), else ""
  double x = 0;      // northing
  double y = 0;      // easting
  StakeSide side = StakeSide::Centre;
};

// In stake order; for each stake its centre, then its left, then its right point.
std::vector<StakePoint> stakePoints(std::span<const Stake> stakes, const StakeOptions& options);

}  // namespace curvestake::road
