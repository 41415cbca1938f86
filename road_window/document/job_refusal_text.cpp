#include "road_window/document/job_refusal_text.h"

#include <variant>

#include "road_job_text/refusal_text.h"

namespace curvestake::roadui {

namespace {

jobtext::Language gRefusalLanguage = jobtext::Language::Chinese;

}  // namespace

jobtext::Language refusalLanguage() { return gRefusalLanguage; }

void setRefusalLanguage(jobtext::Language language) { gRefusalLanguage = language; }

QString messageNumberText(double value) {
  return QString::fromStdString(jobtext::messageNumberText(value));
}

QString jobRefusalText(const roadjob::JobRefusal& refusal, const roadjob::RoadJob& job) {
  jobtext::RefusalPlace place;
  place.job = &job;
  place.crossSlopeTable =
      job.crossSlopes && !std::holds_alternative<road::SideSlopes>(*job.crossSlopes);
  place.interval = job.interval;
  return QString::fromStdString(jobtext::refusalText(refusal, place, gRefusalLanguage));
}

}  // namespace curvestake::roadui
