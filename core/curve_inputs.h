#pragma once

#include <string>

#include "core/curve_fields.h"

// What one computation starts from: the window's field texts and choices, and the numbers read
// from them.
namespace curvestake {

// The texts of the window's input fields, exactly as typed, and its three choices. The start
// values are the window's own.
struct CurveFieldTexts {
  std::u16string startChainage{curveField(CurveField::StartChainage).startText};
  std::u16string zyX{curveField(CurveField::ZyX).startText};
  std::u16string zyY{curveField(CurveField::ZyY).startText};
  std::u16string jdX{curveField(CurveField::JdX).startText};
  std::u16string jdY{curveField(CurveField::JdY).startText};
  std::u16string radius{curveField(CurveField::Radius).startText};
  std::u16string stakeInterval{curveField(CurveField::StakeInterval).startText};
  std::u16string leftOffset{curveField(CurveField::LeftOffset).startText};
  std::u16string rightOffset{curveField(CurveField::RightOffset).startText};
  std::u16string singleChainage{curveField(CurveField::SingleChainage).startText};
  bool rightTurn = true;    // Option2 selected
  bool singleMode = false;  // Check1 ticked
};

// The numbers of one computation, each read from its field with readNumber. Lengths are in the
// user's unit (metres on site), coordinates X northing and Y easting.
struct CurveInputs {
  double startChainage = 0;
  double stakeInterval = 0;
  double radius = 0;
  double zyX = 0, zyY = 0;
  double jdX = 0, jdY = 0;
  double leftOffset = 0;
  double rightOffset = 0;
  double singleChainage = 0;
  bool rightTurn = true;
  bool singleMode = false;
};

// Never throws: a text that is no number, or overflows, reads as 0.
CurveInputs readCurveInputs(const CurveFieldTexts& fields);

}  // namespace curvestake
