#include "core/curve_inputs.h"

#include "core/number_text.h"

namespace curvestake {

CurveInputs readCurveInputs(const CurveFieldTexts& fields) {
  CurveInputs in;
  in.startChainage = readNumber(fields.startChainage);
  in.stakeInterval = readNumber(fields.stakeInterval);
  in.radius = readNumber(fields.radius);
  in.zyX = readNumber(fields.zyX);
  in.zyY = readNumber(fields.zyY);
  in.jdX = readNumber(fields.jdX);
  in.jdY = readNumber(fields.jdY);
  in.leftOffset = readNumber(fields.leftOffset);
  in.rightOffset = readNumber(fields.rightOffset);
  in.singleChainage = readNumber(fields.singleChainage);
  in.rightTurn = fields.rightTurn;
  in.singleMode = fields.singleMode;
  return in;
}

}  // namespace curvestake
