#include "road_window/document/slope_stake_text.h"

#include "road_job_text/slope_stake_words.h"
#include "road_window/document/job_refusal_text.h"

namespace curvestake::roadui {

bool slopeStakeHasAnswer(const roadjob::SlopeStakeAnswer& answer) {
  return answer.location.status == road::LocateStatus::On && answer.stake.has_value();
}

QString slopeSideText(earthwork::Side side) {
  return QString::fromStdString(jobtext::slopeSideWord(side, refusalLanguage()));
}

QString slopeKindText(earthwork::SlopeKind kind) {
  return QString::fromStdString(jobtext::slopeKindWord(kind, refusalLanguage()));
}

QString slopeStakeInstruction(const roadjob::SlopeStakeAnswer& answer) {
  return QString::fromStdString(jobtext::slopeStakeInstruction(answer, refusalLanguage()));
}

}  // namespace curvestake::roadui
