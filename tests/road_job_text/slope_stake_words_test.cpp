// A slope stake's instruction in both languages: the window shows it in either, the command
// line's report in Chinese.
#include "road_job_text/slope_stake_words.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace curvestake::jobtext {
namespace {

using earthwork::CatchMiss;
using earthwork::Side;
using earthwork::SlopeKind;
using earthwork::SlopeStake;
using road::LocateStatus;

// A point measured at `offset` on a road whose hinges lie 4.5 m out, 100.9 m high.
roadjob::SlopeStakeAnswer answerAt(LocateStatus status, double offset,
                                   std::optional<SlopeStake> stake) {
  return {road::MeasuredPoint{"P", 0, 0, 100}, road::Location{120, offset, status}, 120, stake};
}

SlopeStake estimated(Side side, SlopeKind kind, double catchDistance, double pointOut) {
  const double hinge = side == Side::Left ? -4.5 : 4.5;
  return {side, kind, {hinge, 100.9}, catchDistance, catchDistance - pointOut, CatchMiss::None};
}

SlopeStake unestimated(Side side, SlopeKind kind, CatchMiss miss) {
  const double hinge = side == Side::Left ? -4.5 : 4.5;
  return {side, kind, {hinge, 100.9}, std::nullopt, std::nullopt, miss};
}

TEST(SlopeStakeInstruction, SaysSideKindAndMoveOrWhyNot) {
  const struct {
    const char* what;
    roadjob::SlopeStakeAnswer answer;
    const char* chinese;
    const char* english;
  } cases[] = {
      // Ground 1 m under the hinge on a 1:1.5 fill: the toe 4.5 + 1.5 = 6 m out, the point 7 m.
      {"fill, move inward",
       answerAt(LocateStatus::On, 7, estimated(Side::Right, SlopeKind::Fill, 6, 7)),
       "右侧 填方 向内 1.000 m", "right fill inward 1.000 m"},
      // Ground 1.3 m over the hinge on a 1:1 cut: the top 4.5 + 1.3 = 5.8 m out, the point 5 m;
      // 5.8 − 5 lies just under 0.8 and is staked to the millimetre.
      {"cut, move outward",
       answerAt(LocateStatus::On, -5, estimated(Side::Left, SlopeKind::Cut, 4.5 + 1.3, 5)),
       "左侧 挖方 向外 0.800 m", "left cut outward 0.800 m"},
      {"on the catch point",
       answerAt(LocateStatus::On, 6, estimated(Side::Right, SlopeKind::Fill, 6, 6)),
       "右侧 填方 向外 0.000 m", "right fill outward 0.000 m"},
      {"stages end first",
       answerAt(LocateStatus::On, 7,
                unestimated(Side::Right, SlopeKind::Fill, CatchMiss::SlopesEnd)),
       "右侧 填方（各级边坡到头仍未达到测点高程）",
       "right fill（the slope's stages end before the point's height）"},
      {"no slope of the kind",
       answerAt(LocateStatus::On, -7, unestimated(Side::Left, SlopeKind::Cut, CatchMiss::NoSlope)),
       "左侧 挖方（边坡表没有这一侧这种边坡）",
       "left cut（the side slopes have no slope of this kind on this side）"},
      {"slope never meets the ground",
       answerAt(LocateStatus::On, 7,
                unestimated(Side::Right, SlopeKind::Cut, CatchMiss::BeyondGround)),
       "右侧 挖方（边坡与地面不相交）", "right cut（the slope does not meet the ground）"},
      // Off the road the answer is no answer, whatever the profile gives there.
      {"before the start",
       answerAt(LocateStatus::Before, 7, estimated(Side::Right, SlopeKind::Fill, 6, 7)),
       "测点在路线起点之前，不在路旁",
       "the point lies before the road's start, not beside the road"},
      {"past the end", answerAt(LocateStatus::After, 7, std::nullopt),
       "测点在路线终点之后，不在路旁", "the point lies past the road's end, not beside the road"},
      {"beyond the profile", answerAt(LocateStatus::On, 7, std::nullopt),
       "测点处超出纵断面范围，没有设计高程", "the point lies beyond the profile: no design height"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(slopeStakeInstruction(c.answer, Language::Chinese), c.chinese);
    EXPECT_EQ(slopeStakeInstruction(c.answer, Language::English), c.english);
  }
}

}  // namespace
}  // namespace curvestake::jobtext
