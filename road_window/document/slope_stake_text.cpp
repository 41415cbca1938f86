#include "road_window/document/slope_stake_text.h"

#include <QCoreApplication>
#include <cmath>

#include "road_window/texts/number_text.h"

namespace curvestake::roadui {

namespace {

constexpr int kMoveDecimals = 3;  // a stake is set to the millimetre

// Why the stages give no catch point at the measured height.
QString missText(earthwork::CatchMiss miss) {
  switch (miss) {
    case earthwork::CatchMiss::NoSlope:
      return QCoreApplication::translate("SlopeStake", "边坡表没有这一侧这种边坡");
    case earthwork::CatchMiss::SlopesEnd:
      return QCoreApplication::translate("SlopeStake", "各级边坡到头仍未达到测点高程");
    case earthwork::CatchMiss::GroundMissesHinge:
    case earthwork::CatchMiss::BeyondGround:
    case earthwork::CatchMiss::None:
      break;
  }
  return QCoreApplication::translate("SlopeStake", "边坡与地面不相交");
}

}  // namespace

bool slopeStakeHasAnswer(const roadjob::SlopeStakeAnswer& answer) {
  return answer.location.status == road::LocateStatus::On && answer.stake.has_value();
}

QString slopeSideText(earthwork::Side side) {
  return side == earthwork::Side::Left ? QCoreApplication::translate("SlopeStake", "左侧")
                                       : QCoreApplication::translate("SlopeStake", "右侧");
}

QString slopeKindText(earthwork::SlopeKind kind) {
  return kind == earthwork::SlopeKind::Cut ? QCoreApplication::translate("SlopeStake", "挖方")
                                           : QCoreApplication::translate("SlopeStake", "填方");
}

QString slopeStakeInstruction(const roadjob::SlopeStakeAnswer& answer) {
  switch (answer.location.status) {
    case road::LocateStatus::Before:
      return QCoreApplication::translate("SlopeStake", "测点在路线起点之前，不在路旁");
    case road::LocateStatus::After:
      return QCoreApplication::translate("SlopeStake", "测点在路线终点之后，不在路旁");
    case road::LocateStatus::On:
      break;
  }
  if (!answer.stake)
    return QCoreApplication::translate("SlopeStake", "测点处超出纵断面范围，没有设计高程");
  const earthwork::SlopeStake& stake = *answer.stake;
  const QString sideAndKind =
      slopeSideText(stake.side) + QStringLiteral(" ") + slopeKindText(stake.kind);
  if (!stake.move) return sideAndKind + QStringLiteral("（%1）").arg(missText(stake.miss));
  const QString way = *stake.move >= 0 ? QCoreApplication::translate("SlopeStake", "向外")
                                       : QCoreApplication::translate("SlopeStake", "向内");
  return QStringLiteral("%1 %2 %3 m")
      .arg(sideAndKind, way, fixedText(std::fabs(*stake.move), kMoveDecimals));
}

}  // namespace curvestake::roadui
