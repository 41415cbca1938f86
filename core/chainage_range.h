#pragma once

#include <string>

// The range check of the single-chainage field: does the typed chainage lie on the curve?
// Neither function throws: whatever the fields hold, a step that fails is skipped inside.
namespace curvestake {

struct ChainageRangeFields {
  std::u16string startChainage;   // Text2
  std::u16string radius;          // Text5
  std::u16string zyX, zyY;        // Text6, Text7
  std::u16string jdX, jdY;        // Text8, Text9
  std::u16string singleChainage;  // Text11
};

// The curve length as the check sees it: from a tangent length rounded to three decimals (the
// compute command uses four, so the two may differ in their last decimals). When the radius
// reads as 0 or the arithmetic overflows, the deflection angle is taken as 0 and so is the
// length, as in the compute command.
double rangeCheckCurveLength(const ChainageRangeFields& fields);

// s ≤ c ≤ (s + L) + 0.001, with s the start chainage and c the typed chainage. The lower end is
// exact, the upper one allows 0.001 beyond the end of the arc.
bool singleChainageInRange(const ChainageRangeFields& fields);

}  // namespace curvestake
