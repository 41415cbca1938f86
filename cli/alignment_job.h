#pragma once

#include <string>
#include <variant>
#include <vector>

#include "alignment_files/points_csv.h"
#include "cli/alignment_options.h"
#include "road_job/job_refusal.h"
#include "road_job/road_job.h"

namespace curvestake::cli {

// What the command line asks of the road job, its files read.
struct CommandJob {
  roadjob::RoadJob job;
  std::vector<road::MeasuredPoint> points;  // the --inverse points, then the file's rows
  std::vector<std::string> notes;           // "FILE: what its reader changed", one line each
  // For each table the job took from a file, the row each of its rows came from as the file
  // shows it, so that refusals name the file's rows.
  std::vector<int> templateRows;
  std::vector<int> superelevationRows;
  std::vector<int> sideSlopeRows;
  std::vector<int> groundRows;  // a table's points or a book's stations
};

// Reads the files the options name, in this order: the design, the measured points, the chain
// breaks, the cross slopes, the profile, the template, the superelevation table, the side
// slopes, the ground sections, the slope stake points. The command line's start chainage wins over
// the one a LandXML design or an element table's first row carries.
std::variant<CommandJob, roadjob::JobRefusal> readCommandJob(const AlignmentOptions& options);

}  // namespace curvestake::cli
