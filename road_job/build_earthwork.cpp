#include <utility>
#include <vector>

#include "alignment/stake_out.h"
#include "earthwork/ground_table.h"
#include "road_job/build_steps.h"
#include "road_job/job_checks.h"

namespace curvestake::roadjob::detail {

namespace {

// The engine's refusal, its chainages the broken ones given.
JobRefusal groundRefused(earthwork::EarthworkRefusal refusal, std::span<const double> given) {
  if (refusal.kind == earthwork::RefusalKind::StationsOutOfOrder && refusal.row < given.size()) {
    // values: this station's chainage, then the one before it, which lies on an earlier row.
    const double previous = refusal.row > 0 ? given[refusal.row - 1] : given[refusal.row];
    refusal.values = {given[refusal.row], previous};
  }
  const std::size_t row = refusal.row;
  return JobRefusal{JobInput::Ground, row, {}, EarthworkRefused{std::move(refusal)}};
}

// The sections from the rows or the book, chainages continuous; `given` gets each row's (or
// book station's) broken chainage.
std::variant<std::vector<earthwork::GroundSection>, JobRefusal> groundSections(
    const GroundInput& input, const road::Stationing& stationing, std::vector<double>& given) {
  std::variant<std::vector<earthwork::GroundSection>, earthwork::EarthworkRefusal> built;
  if (const auto* rows = std::get_if<std::vector<GroundInputRow>>(&input)) {
    std::vector<earthwork::GroundTableRow> continuous;
    continuous.reserve(rows->size());
    for (std::size_t i = 0; i < rows->size(); ++i) {
      const GroundInputRow& row = (*rows)[i];
      auto chainage =
          continuousChainage(stationing, row.row.chainage, row.side, JobInput::Ground, i);
      if (auto* refusal = std::get_if<JobRefusal>(&chainage)) return std::move(*refusal);
      continuous.push_back(row.row);
      continuous.back().chainage = std::get<double>(chainage);
      given.push_back(row.row.chainage);
    }
    built = earthwork::buildGroundSections(continuous);
  } else {
    const GroundBook& book = std::get<GroundBook>(input);
    std::vector<earthwork::BookStation> continuous;
    continuous.reserve(book.stations.size());
    for (std::size_t i = 0; i < book.stations.size(); ++i) {
      const GroundBookStation& station = book.stations[i];
      auto chainage = continuousChainage(stationing, station.station.chainage, station.side,
                                         JobInput::Ground, i);
      if (auto* refusal = std::get_if<JobRefusal>(&chainage)) return std::move(*refusal);
      continuous.push_back(station.station);
      continuous.back().chainage = std::get<double>(chainage);
      given.push_back(station.station.chainage);
    }
    built = earthwork::groundFromBook(continuous, book.measure);
  }
  if (auto* refusal = std::get_if<earthwork::EarthworkRefusal>(&built)) {
    return groundRefused(std::move(*refusal), given);
  }
  return std::get<std::vector<earthwork::GroundSection>>(std::move(built));
}

}  // namespace

std::variant<std::optional<earthwork::SlopeTable>, JobRefusal> buildSideSlopes(
    std::span<const earthwork::SlopeTableRow> rows) {
  if (rows.empty()) return std::optional<earthwork::SlopeTable>();
  if (auto refusal = checkSideSlopes(rows)) return std::move(*refusal);
  auto built = earthwork::buildSlopeTable(rows);
  if (auto* refusal = std::get_if<earthwork::EarthworkRefusal>(&built)) {
    const std::size_t row = refusal->row;
    return JobRefusal{JobInput::SideSlopes, row, {}, EarthworkRefused{std::move(*refusal)}};
  }
  return std::optional(std::get<earthwork::SlopeTable>(std::move(built)));
}

std::variant<std::vector<GroundStation>, JobRefusal> buildGround(
    const GroundInput& input, const road::Alignment& alignment,
    const road::Stationing& stationing) {
  if (auto refusal = checkGround(input)) return std::move(*refusal);
  std::vector<double> given;
  auto sections = groundSections(input, stationing, given);
  if (auto* refusal = std::get_if<JobRefusal>(&sections)) return std::move(*refusal);
  std::vector<GroundStation> stations;
  for (earthwork::GroundSection& section :
       std::get<std::vector<earthwork::GroundSection>>(sections)) {
    const double chainage = given[section.row];
    // A station is staked: the same half millimetre as an extra stake's lets a surveyed end
    // through.
    if (!(section.chainage >= alignment.startChainage() - road::kStakeCoincidence &&
          section.chainage <= alignment.endChainage() + road::kStakeCoincidence)) {
      const double end = road::stationAt(stationing, alignment.endChainage()).chainage;
      return JobRefusal{
          JobInput::Ground, section.row, {}, OffTheRoad{chainage, alignment.startChainage(), end}};
    }
    stations.push_back({chainage, std::move(section)});
  }
  return stations;
}

}  // namespace curvestake::roadjob::detail
