// The road document's slope stake points (边坡放样): kept, read from a points file, answered on
// the road on show by the same road job as the command line's --slope-stake.
#include <QFileInfo>
#include <utility>

#include "road_job/job_checks.h"
#include "road_job/job_files.h"
#include "road_window/document/job_refusal_text.h"
#include "road_window/document/road_document.h"

namespace curvestake::roadui {

namespace {

std::vector<road::MeasuredPoint> jobPointsOf(const std::vector<SlopeStakeRow>& rows) {
  std::vector<road::MeasuredPoint> points;
  points.reserve(rows.size());
  for (const SlopeStakeRow& row : rows) {
    points.push_back({row.name.toStdString(), row.x, row.y, row.z});
  }
  return points;
}

}  // namespace

std::optional<QString> RoadDocument::addSlopeStakePoints(std::vector<SlopeStakeRow> points) {
  if (points.empty()) return std::nullopt;
  // The job's own check, so that a point it would refuse is never kept, road or not.
  if (const auto refusal =
          roadjob::checkPoints(jobPointsOf(points), roadjob::JobInput::SlopeStake)) {
    return jobRefusalText(*refusal, roadjob::RoadJob{});
  }
  slopeStakePoints_.insert(slopeStakePoints_.end(), std::make_move_iterator(points.begin()),
                           std::make_move_iterator(points.end()));
  answerSlopeStakes();
  emit slopeStakesChanged();
  return std::nullopt;
}

std::optional<QString> RoadDocument::openSlopeStakeFile(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  auto read = roadjob::pointsFromFile(path.toStdString());
  if (auto* refusal = std::get_if<roadjob::JobRefusal>(&read)) {
    refusal->input = roadjob::JobInput::SlopeStake;
    // The file as the surveyor knows it, without the folders it was opened from.
    if (auto* file = std::get_if<roadjob::FileRefused>(&refusal->reason)) {
      file->file = name.toStdString();
    }
    return jobRefusalText(*refusal, roadjob::RoadJob{});
  }
  const auto& read_points = std::get<std::vector<road::MeasuredPoint>>(read);
  std::vector<SlopeStakeRow> points;
  points.reserve(read_points.size());
  for (std::size_t i = 0; i < read_points.size(); ++i) {
    const road::MeasuredPoint& point = read_points[i];
    if (!point.z) {
      const roadjob::JobRefusal missing{roadjob::JobInput::SlopeStake, i, point.name,
                                        roadjob::MissingValue{"z"}};
      return QStringLiteral("%1：%2").arg(name, jobRefusalText(missing, roadjob::RoadJob{}));
    }
    points.push_back({QString::fromStdString(point.name), point.x, point.y, *point.z});
  }
  if (auto refused = addSlopeStakePoints(std::move(points))) {
    return QStringLiteral("%1：%2").arg(name, *refused);
  }
  return std::nullopt;
}

void RoadDocument::clearSlopeStakePoints() {
  if (slopeStakePoints_.empty()) return;
  slopeStakePoints_.clear();
  slopeStakeProblem_.reset();
  emit slopeStakesChanged();
}

void RoadDocument::answerSlopeStakes() {
  slopeStakeProblem_.reset();
  if (slopeStakePoints_.empty()) return;
  const auto answered = answers_.stakeSlopes(jobPointsOf(slopeStakePoints_));
  const auto* answers =
      answered ? std::get_if<std::vector<roadjob::SlopeStakeAnswer>>(&*answered) : nullptr;
  for (std::size_t i = 0; i < slopeStakePoints_.size(); ++i) {
    slopeStakePoints_[i].answer =
        answers ? std::optional<roadjob::SlopeStakeAnswer>((*answers)[i]) : std::nullopt;
  }
  // Every point passed the job's own check as it came in: what is left to refuse is the road's
  // want of a profile or side slopes.
  if (answered && !answers) {
    slopeStakeProblem_ =
        jobRefusalText(std::get<roadjob::JobRefusal>(*answered), roadjob::RoadJob{});
  }
}

}  // namespace curvestake::roadui
