#pragma once

#include <span>
#include <string>
#include <vector>

#include "alignment/alignment.h"

// The stakes of an alignment as the named points a surveyor sets out: the centre stake always,
// the left and right stakes where their offset is not zero.
namespace curvestake::road {

enum class StakeSide { Centre, Left, Right };

struct StakePoint {
  std::string name;  // the station and the side: "K0+020C", "K0+020L", "K0+020R"
  std::string code;  // the main point's name for main points ("ZH JD3", "QD", "ZD"), else ""
  double x = 0;      // northing
  double y = 0;      // easting
  StakeSide side = StakeSide::Centre;
};

// In stake order; for each stake its centre, then its left, then its right point.
std::vector<StakePoint> stakePoints(std::span<const Stake> stakes, const StakeOptions& options);

}  // namespace curvestake::road
