#pragma once

#include <QString>

#include "road_job/earthwork_answers.h"

// The slope stake's answer in the words a crew reads on site ("右侧 填方 向外 1.300 m"), in the
// language the window words its refusals in (refusalLanguage()). The words are road_job_text's,
// which the command line's report takes too.
namespace curvestake::roadui {

// Whether the answer has numbers to stake by: the point lies beside the road (not before its
// start or past its end) and the profile gives a height there.
bool slopeStakeHasAnswer(const roadjob::SlopeStakeAnswer& answer);

// The instruction: the side, cut or fill, and the move outward (向外) or inward (向内) to the
// estimated catch point, to the millimetre. Where the slope gives no estimate, the side and kind
// and why; for a point off the road or its profile, why there is no answer.
QString slopeStakeInstruction(const roadjob::SlopeStakeAnswer& answer);

// "左侧" or "右侧"; "填方" or "挖方".
QString slopeSideText(earthwork::Side side);
QString slopeKindText(earthwork::SlopeKind kind);

}  // namespace curvestake::roadui
