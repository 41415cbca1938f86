#pragma once

#include <variant>
#include <vector>

#include "alignment/alignment.h"

// The JD method: from the design table to the curve elements of every JD and the chain of
// elements they make. Alignment::build wraps it.
namespace curvestake::road {

// Tangents of neighbouring curves that overlap by less than this (m) touch: design tables round
// T1 and T2 to the millimetre, so two curves meant to touch can overlap by up to that rounding.
inline constexpr double kTouchingTolerance = 1e-3;

// Two successive points closer than this (m) are the same point: tables print millimetres.
inline constexpr double kSamePointDistance = 0.5e-3;

struct JdLayout {
  std::vector<CurveElements> curves;
  std::vector<Element> elements;  // non-empty, without zero-length elements
  double endChainage;             // m
};

std::variant<JdLayout, BuildError> layOutByJdMethod(const DesignTable& table,
                                                    double startChainage /*m*/);

}  // namespace curvestake::road
