#pragma once

#include <string>
#include <vector>

// A road's horizontal design as the design table gives it (直线、曲线及转角表): the start point,
// the intersection points of the tangents (JD) in order, the end point. X is the northing, Y the
// easting, all lengths in the user's unit (metres on site).
namespace curvestake::road {

struct DesignPoint {
  std::string name;   // as in the table (UTF-8), for example "JD3"
  double x = 0;       // northing
  double y = 0;       // easting
  double radius = 0;  // of the circular arc at a JD; unused on the start and end points
  double lsIn = 0;    // entry transition (clothoid) length, 0 for none
  double lsOut = 0;   // exit transition length, 0 for none
};

// points.front() is the start point, points.back() the end point, the ones between are JDs.
struct DesignTable {
  std::vector<DesignPoint> points;
};

}  // namespace curvestake::road
