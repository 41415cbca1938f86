#include "cli/alignment_refusals.h"

#include "road_job_text/refusal_text.h"

namespace curvestake::cli {

namespace {

using roadjob::JobInput;
using roadjob::JobRefusal;

std::string subjectOf(const JobRefusal& refusal, const AlignmentOptions& options) {
  switch (refusal.input) {
    case JobInput::Design:
      return options.designFile;
    case JobInput::StartChainage:
      // Without the option the start is the LandXML file's own.
      return options.startChainage ? "--start-chainage" : options.designFile;
    case JobInput::Interval:
      return "--interval";
    case JobInput::LeftOffset:
      return "--left-offset";
    case JobInput::RightOffset:
      return "--right-offset";
    case JobInput::ChainBreaks:
      return options.chainBreaksFile.value_or("--chain-breaks");
    case JobInput::CrossSlopes:
      if (options.crossSlopesFile) return *options.crossSlopesFile;
      break;
    case JobInput::Profile:
      return options.profileFile.value_or("--profile");
    case JobInput::ExtraStake:
      return "--at " + options.atChainages.at(refusal.item).text;
    case JobInput::Point:
      return refusal.item < options.inversePoints.size()
                 ? std::string("--inverse")
                 : options.inverseFile.value_or("--inverse-file");
    case JobInput::Template:
      return options.templateFile.value_or("--template");
    case JobInput::Superelevation:
      return options.superelevationFile.value_or("--superelevation");
    case JobInput::LayerDepth:
      return "--layer-depth";
    case JobInput::SideSlopes:
      return options.sideSlopesFile.value_or("--side-slopes");
    case JobInput::Ground:
      return options.groundFile.value_or("--ground");
    case JobInput::SlopeStake:
      return refusal.item < options.slopeStakePoints.size()
                 ? std::string("--slope-stake")
                 : options.slopeStakeFile.value_or("--slope-stake-file");
  }
  const auto* range = std::get_if<roadjob::OutOfRange>(&refusal.reason);
  return range && range->field == "right" ? "--cross-slope-right" : "--cross-slope-left";
}

const std::vector<int>* fileRowsOf(JobInput input, const CommandJob* command) {
  if (!command) return nullptr;
  switch (input) {
    case JobInput::Template:
      return &command->templateRows;
    case JobInput::Superelevation:
      return &command->superelevationRows;
    case JobInput::SideSlopes:
      return &command->sideSlopeRows;
    case JobInput::Ground:
      return &command->groundRows;
    default:
      return nullptr;
  }
}

}  // namespace

std::string refusalText(const JobRefusal& refusal, const AlignmentOptions& options,
                        const CommandJob* command) {
  jobtext::RefusalPlace place;
  place.job = command ? &command->job : nullptr;
  place.subject = subjectOf(refusal, options);
  place.fileRows = fileRowsOf(refusal.input, command);
  place.typedPoints = refusal.input == JobInput::SlopeStake ? options.slopeStakePoints.size()
                                                            : options.inversePoints.size();
  place.crossSlopeTable = options.crossSlopesFile.has_value();
  place.interval = options.interval;
  return jobtext::refusalText(refusal, place, jobtext::environmentLanguage());
}

}  // namespace curvestake::cli
