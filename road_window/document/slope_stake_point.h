#pragma once

#include <QString>
#include <optional>

#include "road_job/earthwork_answers.h"

namespace curvestake::roadui {

// A ground point measured near where a side slope should meet the ground (边坡放样), and the
// road job's answer for it: the side, cut or fill, the hinge, the catch point's estimate and the
// move.
struct SlopeStakeRow {
  QString name;  // as the points file gives it; empty for a point typed in
  double x = 0;  // northing, m
  double y = 0;  // easting, m
  double z = 0;  // ground height measured, m
  // None while there is no road, or while it has no profile or no side slopes to answer with.
  std::optional<roadjob::SlopeStakeAnswer> answer = std::nullopt;
};

}  // namespace curvestake::roadui
