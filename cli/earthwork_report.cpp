#include "cli/earthwork_report.h"

#include <cmath>
#include <string>
#include <vector>

#include "cli/alignment_text.h"
#include "road_job_text/slope_stake_words.h"
#include "road_text/chainage_text.h"

namespace curvestake::cli {

namespace {

constexpr int kDecimals = 3;  // offsets, heights, areas and volumes to three decimals

std::string numberText(double value) {
  return std::isfinite(value) ? fixedText(value, kDecimals) : std::string("-");
}

const char* sideLetter(road::SectionSide side) {
  switch (side) {
    case road::SectionSide::Left:
      return "L";
    case road::SectionSide::Centre:
      return "C";
    case road::SectionSide::Right:
      break;
  }
  return "R";
}

const char* kindText(earthwork::SlopeKind kind) {
  return kind == earthwork::SlopeKind::Cut ? "cut 挖" : "fill 填";
}

std::string missText(earthwork::CatchMiss miss) {
  switch (miss) {
    case earthwork::CatchMiss::None:
      break;
    case earthwork::CatchMiss::GroundMissesHinge:
      return "survey misses the hinge";
    case earthwork::CatchMiss::NoSlope:
      return "no slope of this kind";
    case earthwork::CatchMiss::SlopesEnd:
      return "stages end first";
    case earthwork::CatchMiss::BeyondGround:
      return "meets no surveyed ground";
  }
  return {};
}

// Kind, offset and z of one side's catch point, or why there is none.
void catchCells(const roadjob::CatchAnswer& answer, std::vector<std::string>& cells,
                std::size_t first) {
  if (answer.miss != earthwork::CatchMiss::None || !answer.kind) {
    cells[first] = missText(answer.miss);
    cells[first + 1].clear();
    cells[first + 2].clear();
    return;
  }
  cells[first] = kindText(*answer.kind);
  cells[first + 1] = numberText(answer.offset);
  cells[first + 2] = numberText(answer.z);
}

}  // namespace

void writeSectionTable(const roadjob::StakedRoad& road, const Writer& write) {
  if (road.stakes.empty()) return;
  // Every stake has the template's points in the same order; widening moves only offsets.
  const roadjob::StakeSection first = roadjob::stakeSection(road, 0);
  write("\nCross-section (each point: offset z; offset + right, - left)\n");
  std::vector<TableColumn> columns = {{"stake", true}};
  for (const road::SectionPoint& point : first.section.points) {
    columns.push_back(
        {(point.code.empty() ? std::string("centre") : point.code) + " " + sideLetter(point.side),
         false});
  }
  writeTable(
      columns, road.stakes.size(),
      [&](std::size_t row, std::vector<std::string>& cells) {
        cells[0] = road.stakes[row].name;
        const roadjob::StakeSection at = roadjob::stakeSection(road, row);
        for (std::size_t k = 0; k < at.section.points.size() && k + 1 < cells.size(); ++k) {
          cells[k + 1] =
              numberText(at.section.points[k].offset) + " " + numberText(at.section.points[k].z);
        }
      },
      write);
}

void writeEarthworkTables(const roadjob::StakedRoad& road, const Writer& write) {
  write("\nCatch points and areas (坡脚 fill, 坡口 cut; offset + right, - left)\n");
  const std::vector<TableColumn> columns = {
      {"station", true},  {"left", true},    {"left offset", false},
      {"left z", false},  {"right", true},   {"right offset", false},
      {"right z", false}, {"cut m²", false}, {"fill m²", false},
  };
  writeTable(
      columns, road.stations.size(),
      [&](std::size_t row, std::vector<std::string>& cells) {
        const roadjob::SurveyedStation& station = road.stations[row];
        cells[0] = road::chainageText(station.chainage);
        catchCells(station.left, cells, 1);
        catchCells(station.right, cells, 4);
        cells[7] = station.areas ? numberText(station.areas->cut) : std::string("-");
        cells[8] = station.areas ? numberText(station.areas->fill) : std::string("-");
      },
      write);

  write("\nEarthwork (average end areas; volumes in m³)\n");
  const std::vector<TableColumn> volumeColumns = {
      {"from", false}, {"to", false},        {"length", false},     {"cut", false},
      {"fill", false}, {"cut total", false}, {"fill total", false},
  };
  writeTable(
      volumeColumns, road.earthwork.size(),
      [&](std::size_t row, std::vector<std::string>& cells) {
        const roadjob::EarthworkRow& interval = road.earthwork[row];
        cells[0] = road::chainageText(interval.from);
        cells[1] = road::chainageText(interval.to);
        cells[2] = numberText(interval.length);
        cells[3] = interval.volume ? numberText(interval.volume->cut) : std::string("-");
        cells[4] = interval.volume ? numberText(interval.volume->fill) : std::string("-");
        // A total with a section missing behind it is a part of the whole: marked so.
        const char* mark = interval.totalComplete ? "" : "*";
        cells[5] = numberText(interval.total.cut) + mark;
        cells[6] = numberText(interval.total.fill) + mark;
      },
      write);
  for (const roadjob::EarthworkRow& interval : road.earthwork) {
    if (!interval.totalComplete) {
      write("* without the volume next to a station whose areas are unknown\n");
      break;
    }
  }
}

void writeSlopeStakeTable(const roadjob::StakedRoad& road, const Writer& write) {
  write("\nSlope stakes (distances outward from the centre line; move + outward)\n");
  const std::vector<TableColumn> columns = {
      {"point", true},    {"chainage", false}, {"offset", false}, {"ground z", false},
      {"hinge z", false}, {"catch at", false}, {"move", false},   {"instruction", true},
  };
  writeTable(
      columns, road.slopeStakes.size(),
      [&](std::size_t row, std::vector<std::string>& cells) {
        const roadjob::SlopeStakeAnswer& answer = road.slopeStakes[row];
        cells[0] = answer.point.name.empty() ? std::to_string(row + 1) : answer.point.name;
        cells[1] = road::chainageText(answer.chainage);
        cells[2] = numberText(answer.location.offset);
        cells[3] = numberText(*answer.point.z);
        for (std::size_t k = 4; k < cells.size(); ++k) cells[k].clear();
        if (!answer.stake) {
          cells.back() = "off the profile";
          return;
        }
        const earthwork::SlopeStake& stake = *answer.stake;
        cells[4] = numberText(stake.hinge.z);
        // The crew's instruction in the window's Chinese words in either language of the report;
        // a missing estimate keeps the report's short reason, as the catch-point table words it.
        constexpr jobtext::Language kCrew = jobtext::Language::Chinese;
        if (!stake.move) {
          cells.back() = jobtext::slopeSideWord(stake.side, kCrew) + " " +
                         jobtext::slopeKindWord(stake.kind, kCrew) + " (" + missText(stake.miss) +
                         ")";
          return;
        }
        cells[5] = numberText(*stake.catchDistance);
        cells[6] = numberText(*stake.move);
        cells.back() = jobtext::slopeStakeInstruction(stake, kCrew);
      },
      write);
}

}  // namespace curvestake::cli
