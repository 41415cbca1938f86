#include "road_job/job_files.h"

#include <utility>

namespace curvestake::roadjob {

namespace {

// The file's value, or its refusal naming the file.
template <typename T>
FromFile<T> fromRead(JobInput input, const std::string& file, road::ReadResult<T> read) {
  if (!read.ok())
    return JobRefusal{input, 0, {}, FileRefused{file, read.error().message, read.error()}};
  return std::move(read).value();
}

}  // namespace

FromFile<road::RoadInput> designFromFile(const std::string& file) {
  return fromRead(JobInput::Design, file, road::readRoadFile(file));
}

FromFile<std::vector<road::MeasuredPoint>> pointsFromFile(const std::string& file) {
  return fromRead(JobInput::Point, file, road::readPointsFile(file));
}

FromFile<std::vector<road::ChainBreak>> chainBreaksFromFile(const std::string& file) {
  return fromRead(JobInput::ChainBreaks, file, road::readChainBreaksFile(file));
}

FromFile<std::vector<road::CrossSlopeRow>> crossSlopesFromFile(const std::string& file) {
  return fromRead(JobInput::CrossSlopes, file, road::readCrossSlopesFile(file));
}

FromFile<ProfileFile> profileFromFile(const std::string& file) {
  return fromRead(JobInput::Profile, file, road::readProfileFile(file));
}

}  // namespace curvestake::roadjob
