#pragma once

#include <cstdint>
#include <string>

#include "curve_inputs.h"

// The elements of one circular curve. Angles are radians, azimuths run from +X (north) towards
// +Y (east), lengths are in the unit of the inputs.
namespace curvestake {

struct CurveElements {
  double dx = 0, dy = 0;            // jdX − zyX, jdY − zyY
  double tangentLength = 0;         // T, distance ZY–JD with 4 decimals
  double tangentAzimuth = 0;        // azimuth ZY→JD in [0, 2π); 0 when ZY equals JD
  double centreDirection = 0;       // azimuth ZY→centre, in [0, 2π]
  double centreX = 0, centreY = 0;  // not rounded
  double deflectionAngle = 0;       // α, equal to the central angle of the arc
  double curveLength = 0;           // L
  double endChainage = 0;           // 3 decimals
  double centreToZyAzimuth = 0;     // azimuth centre→ZY, in [0, 2π]
  std::int32_t rowCount = 0;        // d, rows of the stake table; 0 when it cannot be formed
  double leftRadius = 0, rightRadius = 0;
};

// The geometry of the curve, every value its own step in the order that fixes each digit. Never
// throws: a value whose step fails keeps its start value 0.
CurveElements curveElementsOf(const CurveInputs& inputs);

}  // namespace curvestake
