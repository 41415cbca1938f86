#pragma once

#include <string>

// What one computation starts from: the window's field texts and choices, and the numbers read
// from them.
namespace curvestake {

// The texts of the window's input fields, exactly as typed, and its three choices. The start
// values are the window's own.
struct CurveFieldTexts {
  std::u16string startChainage = u"0";    // Text2, chainage of ZY
  std::u16string zyX = u"0";              // Text6
  std::u16string zyY = u"0";              // Text7
  std::u16string jdX = u"100";            // Text8
  std::u16string jdY = u"0";              // Text9
  std::u16string radius = u"100";         // Text5
  std::u16string stakeInterval = u"10";   // Text4
  std::u16string leftOffset = u"10";      // Text10
  std::u16string rightOffset = u"10";     // Text12
  std::u16string singleChainage = u"32";  // Text11
  bool rightTurn = true;                  // Option2 selected
  bool singleMode = false;                // Check1 ticked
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
