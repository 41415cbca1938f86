#include <utility>
#include <vector>

#include "cross_section/cross_slope_section.h"
#include "road_job/build_steps.h"
#include "road_job/job_checks.h"

namespace curvestake::roadjob {

namespace {

JobInput inputOf(road::SectionTable table) {
  switch (table) {
    case road::SectionTable::Superelevation:
      return JobInput::Superelevation;
    case road::SectionTable::LayerDepth:
      return JobInput::LayerDepth;
    case road::SectionTable::Template:
      break;
  }
  return JobInput::Template;
}

JobRefusal sectionRefused(road::SectionRefusal refusal) {
  const JobInput input = inputOf(refusal.table);
  const std::size_t row = refusal.row;
  return JobRefusal{input, row, {}, SectionRefused{std::move(refusal)}};
}

// The table with its chainages continuous; a refusal of the engine shows the chainage given.
std::variant<road::Superelevation, JobRefusal> buildSuperelevation(
    std::span<const SuperelevationInputRow> input, const road::Stationing& stationing) {
  if (input.empty()) return road::Superelevation{};
  if (auto refusal = checkSuperelevation(input)) return std::move(*refusal);
  std::vector<road::SuperelevationRow> rows;
  rows.reserve(input.size());
  for (std::size_t i = 0; i < input.size(); ++i) {
    auto continuous = detail::continuousChainage(stationing, input[i].row.chainage, input[i].side,
                                                 JobInput::Superelevation, i);
    if (auto* refusal = std::get_if<JobRefusal>(&continuous)) return std::move(*refusal);
    rows.push_back(input[i].row);
    rows.back().chainage = std::get<double>(continuous);
  }
  auto built = road::buildSuperelevation(rows);
  if (auto* refusal = std::get_if<road::SectionRefusal>(&built)) {
    if (refusal->column == road::SectionColumn::Chainage) {
      refusal->value = road::section_detail::numberText(input[refusal->row].row.chainage);
    }
    return sectionRefused(std::move(*refusal));
  }
  return std::get<road::Superelevation>(std::move(built));
}

}  // namespace

road::CrossSectionDesign crossSlopeSection(const road::CrossSlopes& slopes, const RoadJob& job) {
  road::CrossSectionDesign design = road::crossSlopeDesign(slopes, job.leftOffset, job.rightOffset);
  design.layerDepth = job.layerDepth;
  return design;
}

namespace detail {

std::variant<double, JobRefusal> continuousChainage(const road::Stationing& stationing,
                                                    double chainage, road::ChainSide side,
                                                    JobInput input, std::size_t item) {
  const road::StationLookup found = road::lookupStation(stationing, chainage);
  if (found.match == road::StationMatch::InGap) {
    const road::PlacedBreak& gap = stationing.breaks[found.breakIndex];
    return JobRefusal{input, item, {}, InShortChain{chainage, gap.back, gap.ahead}};
  }
  return found.on(side);
}

std::variant<road::CrossSectionDesign, JobRefusal> buildSection(
    const RoadJob& job, const road::CrossSlopes& slopes, const road::Stationing& stationing) {
  road::SectionTemplate shape;
  road::Superelevation superelevation;
  road::RotationAxis axis = road::RotationAxis::Centre;
  if (job.sectionTemplate) {
    const SectionTemplateInput& input = *job.sectionTemplate;
    if (auto refusal = checkTemplate(input.rows)) return std::move(*refusal);
    auto built = road::buildTemplate(input.rows);
    if (auto* refusal = std::get_if<road::SectionRefusal>(&built)) {
      return sectionRefused(std::move(*refusal));
    }
    shape = std::get<road::SectionTemplate>(std::move(built));
    auto table = buildSuperelevation(input.superelevation, stationing);
    if (auto* refusal = std::get_if<JobRefusal>(&table)) return std::move(*refusal);
    superelevation = std::get<road::Superelevation>(std::move(table));
    axis = input.axis;
  } else {
    road::CrossSectionDesign design = crossSlopeSection(slopes, job);
    shape = std::move(design.sectionTemplate);
    superelevation = std::move(design.superelevation);
  }
  if (auto refusal = checkMagnitude(JobInput::LayerDepth, "layer_depth", job.layerDepth)) {
    return std::move(*refusal);
  }
  auto made = road::makeCrossSectionDesign(std::move(shape), std::move(superelevation), axis,
                                           job.layerDepth);
  if (auto* refusal = std::get_if<road::SectionRefusal>(&made)) {
    return sectionRefused(std::move(*refusal));
  }
  return std::get<road::CrossSectionDesign>(std::move(made));
}

}  // namespace detail
}  // namespace curvestake::roadjob
