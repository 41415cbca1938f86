#pragma once

#include <QString>

#include "road_job/job_refusal.h"
#include "road_job/road_job.h"

// The window's words for the road job's refusals: one line in Chinese that names the point as the
// tables show it (起点 QD, JD3, 变坡点 K0+620) or the field as the window labels it, the value,
// and what is wrong with it or the limit it passes.
namespace curvestake::roadui {

// `job` is the job refused: its tables name the points. A reader's refusal of a file keeps the
// reader's own words after the file's name.
QString jobRefusalText(const roadjob::JobRefusal& refusal, const roadjob::RoadJob& job);

// A number as a message shows it: the fewest decimals that read back to it, never an exponent
// below 1e15 ("1000000000", "0.001", "-2.5").
QString messageNumberText(double value);

}  // namespace curvestake::roadui
