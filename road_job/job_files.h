#pragma once

#include <string>
#include <variant>
#include <vector>

#include "alignment/chain_breaks.h"
#include "alignment_files/input_files.h"
#include "alignment_files/points_csv.h"
#include "profile/cross_slope.h"
#include "profile/vertical_profile.h"
#include "road_job/job_refusal.h"

// The job's inputs read from files. Each refusal is a FileRefused naming the file as given, with
// the reader's reason (which names the row and column).
namespace curvestake::roadjob {

template <typename T>
using FromFile = std::variant<T, JobRefusal>;

// Every file is read by its content, whatever its name (alignment_files/input_files.h).

// A JD table or an element table: CSV, the first sheet of an .xls workbook or LandXML.
FromFile<road::RoadInput> designFromFile(const std::string& file);

// Measured points: a table of x,y[,z] or name,x,y[,z] (see alignment_files/points_csv.h), CSV or
// the first sheet of an .xls workbook.
FromFile<std::vector<road::MeasuredPoint>> pointsFromFile(const std::string& file);

// Chain breaks (back,ahead): CSV or the first sheet of an .xls workbook.
FromFile<std::vector<road::ChainBreak>> chainBreaksFromFile(const std::string& file);

// A table of cross slopes (chainage,left,right), CSV or the first sheet of an .xls workbook;
// chainages broken.
FromFile<std::vector<road::CrossSlopeRow>> crossSlopesFromFile(const std::string& file);

// A profile with chainages as the file gives them (broken), and the reader's notes.
using ProfileFile = road::ProfileInput;

// A profile: CSV, the first sheet of an .xls workbook or a LandXML <ProfAlign>.
FromFile<ProfileFile> profileFromFile(const std::string& file);

}  // namespace curvestake::roadjob
