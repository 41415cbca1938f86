#include "cli/alignment_job.h"

#include <iterator>
#include <utility>

#include "road_job/job_files.h"
#include "section_files/section_tables.h"

namespace curvestake::cli {

namespace {

// The file's rows, their file rows into `fileRows`, or the reader's refusal naming the file.
template <typename Row>
std::variant<std::vector<Row>, roadjob::JobRefusal> readTable(
    roadjob::JobInput input, const std::string& file,
    road::ReadResult<sectionfiles::TableRows<Row>> read, std::vector<int>& fileRows) {
  if (!read.ok())
    return roadjob::JobRefusal{
        input, 0, {}, roadjob::FileRefused{file, read.error().message, read.error()}};
  sectionfiles::TableRows<Row>& table = read.value();
  fileRows = std::move(table.fileRows);
  return std::move(table.rows);
}

// The section and earthwork tables and the slope stake points.
std::optional<roadjob::JobRefusal> readSectionInputs(const AlignmentOptions& options,
                                                     CommandJob& command) {
  roadjob::RoadJob& job = command.job;
  using roadjob::JobInput;
  using roadjob::JobRefusal;
  if (options.templateFile) {
    roadjob::SectionTemplateInput section;
    auto rows =
        readTable(JobInput::Template, *options.templateFile,
                  sectionfiles::readTemplateFile(*options.templateFile), command.templateRows);
    if (auto* refusal = std::get_if<JobRefusal>(&rows)) return std::move(*refusal);
    section.rows = std::get<0>(std::move(rows));
    if (options.superelevationFile) {
      auto table = readTable(JobInput::Superelevation, *options.superelevationFile,
                             sectionfiles::readSuperelevationFile(*options.superelevationFile),
                             command.superelevationRows);
      if (auto* refusal = std::get_if<JobRefusal>(&table)) return std::move(*refusal);
      section.superelevation = std::get<0>(std::move(table));
    }
    section.axis = options.rotationAxis.value_or(road::RotationAxis::Centre);
    job.sectionTemplate = std::move(section);
  }
  job.layerDepth = options.layerDepth;
  if (options.sideSlopesFile) {
    auto rows =
        readTable(JobInput::SideSlopes, *options.sideSlopesFile,
                  sectionfiles::readSideSlopesFile(*options.sideSlopesFile), command.sideSlopeRows);
    if (auto* refusal = std::get_if<JobRefusal>(&rows)) return std::move(*refusal);
    job.sideSlopes = std::get<0>(std::move(rows));
  }
  if (options.groundFile) {
    auto read = sectionfiles::readGroundSectionsFile(*options.groundFile);
    if (!read.ok()) {
      return JobRefusal{
          JobInput::Ground, 0, {}, roadjob::FileRefused{*options.groundFile, read.error().message}};
    }
    command.groundRows = std::move(read.value().fileRows);
    job.ground = std::move(read.value().input);
  }
  job.slopeStakePoints = options.slopeStakePoints;
  for (const std::optional<AtChainage>& station : options.slopeStakeStations) {
    job.slopeStakeStations.push_back(
        station ? std::optional(roadjob::ExtraStakeRequest{station->chainage, station->side})
                : std::nullopt);
  }
  if (options.slopeStakeFile) {
    auto read = roadjob::pointsFromFile(*options.slopeStakeFile);
    if (auto* refusal = std::get_if<JobRefusal>(&read)) {
      refusal->input = JobInput::SlopeStake;
      return std::move(*refusal);
    }
    for (road::MeasuredPoint& point : std::get<std::vector<road::MeasuredPoint>>(read))
      job.slopeStakePoints.push_back(std::move(point));
  }
  return std::nullopt;
}

}  // namespace

std::variant<CommandJob, roadjob::JobRefusal> readCommandJob(const AlignmentOptions& options) {
  CommandJob command;
  roadjob::RoadJob& job = command.job;

  auto design = roadjob::designFromFile(options.designFile);
  if (auto* refusal = std::get_if<roadjob::JobRefusal>(&design)) return std::move(*refusal);
  road::RoadInput& input = std::get<road::RoadInput>(design);
  if (auto* elements = std::get_if<road::ElementTable>(&input.table)) {
    job.elements = std::move(*elements);
  } else {
    job.design = std::get<road::DesignTable>(std::move(input.table));
  }
  job.startChainage = options.startChainage.value_or(input.startChainage.value_or(0));

  command.points = options.inversePoints;
  if (options.inverseFile) {
    auto read = roadjob::pointsFromFile(*options.inverseFile);
    if (auto* refusal = std::get_if<roadjob::JobRefusal>(&read)) return std::move(*refusal);
    auto& filePoints = std::get<std::vector<road::MeasuredPoint>>(read);
    if (command.points.empty()) {
      command.points = std::move(filePoints);
    } else {
      command.points.insert(command.points.end(), std::make_move_iterator(filePoints.begin()),
                            std::make_move_iterator(filePoints.end()));
    }
  }

  if (options.chainBreaksFile) {
    auto read = roadjob::chainBreaksFromFile(*options.chainBreaksFile);
    if (auto* refusal = std::get_if<roadjob::JobRefusal>(&read)) return std::move(*refusal);
    job.chainBreaks = std::get<std::vector<road::ChainBreak>>(std::move(read));
  }

  if (options.crossSlopesFile) {
    auto read = roadjob::crossSlopesFromFile(*options.crossSlopesFile);
    if (auto* refusal = std::get_if<roadjob::JobRefusal>(&read)) return std::move(*refusal);
    job.crossSlopes = std::get<std::vector<road::CrossSlopeRow>>(std::move(read));
  } else if (!options.templateFile) {
    job.crossSlopes = road::SideSlopes{options.crossSlopeLeft, options.crossSlopeRight};
  }

  if (options.profileFile) {
    auto read = roadjob::profileFromFile(*options.profileFile);
    if (auto* refusal = std::get_if<roadjob::JobRefusal>(&read)) return std::move(*refusal);
    roadjob::ProfileFile& profile = std::get<roadjob::ProfileFile>(read);
    job.profile = std::move(profile.table);
    for (std::string& note : profile.notes)
      command.notes.push_back(*options.profileFile + ": " + std::move(note));
  }

  if (auto refusal = readSectionInputs(options, command)) return std::move(*refusal);

  job.interval = options.interval;
  job.leftOffset = options.leftOffset;
  job.rightOffset = options.rightOffset;
  for (const AtChainage& at : options.atChainages)
    job.extraStakes.push_back({at.chainage, at.side});
  return command;
}

}  // namespace curvestake::cli
