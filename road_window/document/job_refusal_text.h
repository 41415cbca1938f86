#pragma once

#include <QString>

#include "road_job/job_refusal.h"
#include "road_job/road_job.h"
#include "road_job_text/message_language.h"

// The window's words for the road job's refusals (road_job_text/): one line that names the point
// as the tables show it (起点 QD, JD3, 变坡点 K0+620) or the field as the window labels it, the
// value, and what is wrong with it or the limit it passes. In Chinese, or in the command line's
// English when the window runs in English.
namespace curvestake::roadui {

// The language the window words refusals in; Chinese until the program loads its English
// translation.
jobtext::Language refusalLanguage();
void setRefusalLanguage(jobtext::Language language);

// `job` is the job refused: its tables name the points. A reader's refusal of a file keeps the
// reader's own words after the file's name where it gives no cell and fault.
QString jobRefusalText(const roadjob::JobRefusal& refusal, const roadjob::RoadJob& job);

// A number as a message shows it: the fewest decimals that read back to it, never an exponent
// below 1e15 ("1000000000", "0.001", "-2.5").
QString messageNumberText(double value);

}  // namespace curvestake::roadui
