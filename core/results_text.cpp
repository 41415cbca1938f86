#include "core/results_text.h"

#include "core/angle_text.h"
#include "core/field_fill.h"
#include "core/number_text.h"
#include "core/step.h"

namespace curvestake {

const std::u16string kStakeHeaderLine =
    u" 桩号里程     左桩X坐标    左桩Y坐标    中桩X坐标    中桩Y坐标    右桩X坐标    右桩Y坐标   "
    u"圆心角(度分秒)   方位角(度分秒)";

std::u16string elementLines(const CurveElements& e, bool rightTurn) {
  std::u16string text;
  step([&] { text = u"切线长T=" + fixed4Text(e.tangentLength); });
  step([&] { text += u"         切线方位:" + Radtodeg(e.tangentAzimuth) + kLineEnd; });
  step([&] {
    text += u"圆心X坐标:" + fixed4Text(e.centreX) + u"    圆心Y坐标:" + fixed4Text(e.centreY) +
            kLineEnd;
  });
  step([&] {
    text += u"圆曲线总长: " + plainNumberText(roundTo3(e.curveLength)) + u"      转角=" +
            Radtodeg(e.deflectionAngle) + kLineEnd;
  });
  step([&] { text += kStakeHeaderLine + kLineEnd; });
  step([&] {
    text += (rightTurn ? u"曲线右转      圆心至ZY方位:" : u"曲线左转      圆心至ZY方位:") +
            Radtodeg(e.centreToZyAzimuth) + kLineEnd;
  });
  return text;
}

void layOutStakeLine(const StakeRow& stake, StakeLine& line) {
  line.text.clear();
  // Each field is written at the end of the line, then padded to its width.
  std::size_t fieldStart = 0;
  std::size_t column = 0;
  const auto endField = [&](std::size_t width) {
    padField(line.text, fieldStart, width);
    fieldStart = line.text.size();
    line.cellEnds[column++] = static_cast<std::uint32_t>(fieldStart);
  };
  appendSignedNumberText(line.text, stake.chainage);
  endField(kChainageFieldUnits);
  // The coordinates are held to 4 decimals and shown to 3.
  for (const double coordinate : {stake.leftX, stake.leftY, stake.centreLineX, stake.centreLineY,
                                  stake.rightX, stake.rightY}) {
    appendSignedNumberText(line.text, roundTo3(coordinate));
    endField(kStakeFieldUnits);
  }
  appendRadtodeg(line.text, stake.centralAngle);
  endField(kStakeFieldUnits);
  appendRadtodeg(line.text, stake.stakeAzimuth);
  endField(kStakeFieldUnits);
}

}  // namespace curvestake
