#include "road_job_text/slope_stake_words.h"

#include <cmath>

#include "road_text/number_writing.h"

namespace curvestake::jobtext {

namespace {

constexpr int kMoveDecimals = 3;  // a stake is set to the millimetre

}  // namespace

std::string slopeSideWord(earthwork::Side side, Language language) {
  return std::string(side == earthwork::Side::Left ? inLanguage(language, "left", "左侧")
                                                   : inLanguage(language, "right", "右侧"));
}

std::string slopeKindWord(earthwork::SlopeKind kind, Language language) {
  return std::string(kind == earthwork::SlopeKind::Cut ? inLanguage(language, "cut", "挖方")
                                                       : inLanguage(language, "fill", "填方"));
}

std::string slopeMissReason(earthwork::CatchMiss miss, Language language) {
  switch (miss) {
    case earthwork::CatchMiss::NoSlope:
      return std::string(inLanguage(language,
                                    "the side slopes have no slope of this kind on this side",
                                    "边坡表没有这一侧这种边坡"));
    case earthwork::CatchMiss::SlopesEnd:
      return std::string(inLanguage(language, "the slope's stages end before the point's height",
                                    "各级边坡到头仍未达到测点高程"));
    case earthwork::CatchMiss::GroundMissesHinge:
    case earthwork::CatchMiss::BeyondGround:
    case earthwork::CatchMiss::None:
      break;
  }
  return std::string(
      inLanguage(language, "the slope does not meet the ground", "边坡与地面不相交"));
}

std::string slopeStakeInstruction(const earthwork::SlopeStake& stake, Language language) {
  std::string text =
      slopeSideWord(stake.side, language) + " " + slopeKindWord(stake.kind, language);
  // The reason stands in full-width brackets in either language, as the window shows it.
  if (!stake.move) return text + "（" + slopeMissReason(stake.miss, language) + "）";
  text += " ";
  text += *stake.move >= 0 ? inLanguage(language, "outward", "向外")
                           : inLanguage(language, "inward", "向内");
  text += " ";
  road::appendFixed(text, std::fabs(*stake.move), kMoveDecimals);
  return text + " m";
}

std::string slopeStakeInstruction(const roadjob::SlopeStakeAnswer& answer, Language language) {
  switch (answer.location.status) {
    case road::LocateStatus::Before:
      return std::string(inLanguage(language,
                                    "the point lies before the road's start, not beside the road",
                                    "测点在路线起点之前，不在路旁"));
    case road::LocateStatus::After:
      return std::string(inLanguage(language,
                                    "the point lies past the road's end, not beside the road",
                                    "测点在路线终点之后，不在路旁"));
    case road::LocateStatus::On:
      break;
  }
  if (!answer.stake) {
    return std::string(inLanguage(language, "the point lies beyond the profile: no design height",
                                  "测点处超出纵断面范围，没有设计高程"));
  }
  return slopeStakeInstruction(*answer.stake, language);
}

}  // namespace curvestake::jobtext
