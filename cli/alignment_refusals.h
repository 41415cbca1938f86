#pragma once

#include <string>

#include "cli/alignment_job.h"
#include "cli/alignment_options.h"
#include "road_job/job_refusal.h"
#include "road_job/road_job.h"

namespace curvestake::cli {

// The command line's wording of a road job's refusal, in English: "SUBJECT: REASON", the subject
// the file or the option to blame as the user gave it. `job`, once the files are read, lets a
// profile's row be named as the profile names it (the start point, PVI K0+300, the end point)
// and a section table's row as its file shows it.
std::string refusalText(const roadjob::JobRefusal& refusal, const AlignmentOptions& options,
                        const CommandJob* command = nullptr);

}  // namespace curvestake::cli
