#pragma once

#include <string>

#include "earthwork/catch_point.h"
#include "earthwork/section_geometry.h"
#include "earthwork/slope_stake.h"
#include "road_job/earthwork_answers.h"
#include "road_job_text/message_language.h"

// A slope stake's answer in the words a crew reads on site, one line of UTF-8 in English or in
// Chinese: "右侧 填方 向外 1.300 m", "right fill outward 1.300 m". The window and the command
// line's report both word it here, so that the two never tell a crew different things.
namespace curvestake::jobtext {

// "左侧" / "右侧"; "left" / "right".
std::string slopeSideWord(earthwork::Side side, Language language);

// "填方" / "挖方"; "fill" / "cut".
std::string slopeKindWord(earthwork::SlopeKind kind, Language language);

// Why the slope's stages give no catch point at the measured height ("各级边坡到头仍未达到测点
// 高程"): the side has no slope of the kind, the stages end first, or they never meet the ground.
std::string slopeMissReason(earthwork::CatchMiss miss, Language language);

// The stake's instruction: the side, cut or fill, and the move outward (向外) or inward (向内) to
// the estimated catch point, to the millimetre. Without an estimate, the side and kind with the
// reason in brackets: "右侧 填方（各级边坡到头仍未达到测点高程）".
std::string slopeStakeInstruction(const earthwork::SlopeStake& stake, Language language);

// The answer's instruction: the stake's as above, or for a point before the road's start, past
// its end or beyond the profile why there is no answer.
std::string slopeStakeInstruction(const roadjob::SlopeStakeAnswer& answer, Language language);

}  // namespace curvestake::jobtext
