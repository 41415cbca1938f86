#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "alignment/chain_breaks.h"
#include "alignment/design_table.h"
#include "alignment/element_table.h"
#include "alignment_files/points_csv.h"
#include "cross_section/section_template.h"
#include "cross_section/section_words.h"
#include "cross_section/superelevation.h"
#include "earthwork/ground_table.h"
#include "earthwork/slope_table.h"
#include "profile/cross_slope.h"
#include "profile/vertical_profile.h"

// A road job: what a surveyor gives to have a road staked out and measured points placed on it,
// as the front ends take it from files or tables. Chainages here are in the road's broken
// stationing (as drawings and site staff write them); the job turns them continuous.
// The answers are in built_road.h, staked_road.h, placed_points.h and earthwork_answers.h; every
// refusal is a JobRefusal (job_refusal.h) and every limit is in job_limits.h.
namespace curvestake::roadjob {

// One more stake at a chainage (`--at`). Inside a long chain a chainage names two points: `side`
// picks one; elsewhere it is ignored.
struct ExtraStakeRequest {
  double chainage = 0;  // m, broken
  road::ChainSide side = road::ChainSide::Ahead;
};

// The cross slopes as they come: one pair for the whole road, or a table by chainage (broken),
// linear between its rows.
using CrossSlopeInput = std::variant<road::SideSlopes, std::vector<road::CrossSlopeRow>>;

// A row of the superelevation and widening table as a table gives it: `row.chainage` is broken,
// and inside a long chain `side` picks which of its two points the row is at (K2+500:back).
struct SuperelevationInputRow {
  road::SuperelevationRow row;
  road::ChainSide side = road::ChainSide::Ahead;
};

// The cross-section as a design gives it: the normal section (标准横断面), the superelevation
// and widening table (超高加宽表) and the line the section turns about (cross_section.h says
// which point keeps which height).
struct SectionTemplateInput {
  std::vector<road::TemplateRow> rows;                 // from the centre line outward
  std::vector<SuperelevationInputRow> superelevation;  // none: the normal section everywhere
  road::RotationAxis axis = road::RotationAxis::Centre;
};

// Ground sections (横断面测量) with broken chainages: rows of points, consecutive rows at the
// same point of the road one station; or the cross-section book.
struct GroundInputRow {
  earthwork::GroundTableRow row;  // row.chainage broken
  road::ChainSide side = road::ChainSide::Ahead;
};
struct GroundBookStation {
  earthwork::BookStation station;  // station.chainage broken
  road::ChainSide side = road::ChainSide::Ahead;
};
struct GroundBook {
  std::vector<GroundBookStation> stations;
  earthwork::BookMeasure measure = earthwork::BookMeasure::Stepwise;
};
using GroundInput = std::variant<std::vector<GroundInputRow>, GroundBook>;

struct RoadJob {
  road::DesignTable design;  // the JD table: start point, JDs, end point
  // An element road instead: when given, the road is built from it and `design` is not looked at.
  std::optional<road::ElementTable> elements;
  double startChainage = 0;                   // m, of the start point
  std::vector<road::ChainBreak> chainBreaks;  // in road order; none for a road without
  std::optional<road::ProfileTable> profile;  // chainages broken; none: no heights
  // The surface across the road is either one cross slope a side (none: level, 0 % both sides)
  // or a template; a job that gives both is refused.
  std::optional<CrossSlopeInput> crossSlopes;  // %, negative falling away from the centre line
  std::optional<SectionTemplateInput> sectionTemplate;
  double layerDepth = 0;   // m ≥ 0: every height this much lower (路面挂线)
  double interval = 20;    // m between whole stations
  double leftOffset = 0;   // m, ≥ 0: the left side stake's distance
  double rightOffset = 0;  // m, ≥ 0: the right side stake's distance
  std::vector<ExtraStakeRequest> extraStakes;  // in the order asked
  // Earthworks. Side slopes from the section's outer edges (none: no slopes); ground sections,
  // each surveyed station staked and given its catch points and areas (it needs a profile and
  // side slopes); ground points measured near a slope's foot or top (it needs the same).
  std::vector<earthwork::SlopeTableRow> sideSlopes;
  std::optional<GroundInput> ground;
  std::vector<road::MeasuredPoint> slopeStakePoints;  // with their ground height z
  // The station each slope stake point is measured for, by index (a shorter list leaves the
  // rest without): the point is then taken on that station's section, its offset square off the
  // centre line there, as a crew staking one cross-section works. Without a station the point's
  // own foot of the perpendicular is its station.
  std::vector<std::optional<ExtraStakeRequest>> slopeStakeStations;
};

}  // namespace curvestake::roadjob
