#include "cli/alignment_report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "alignment/segments.h"
#include "cli/alignment_names.h"
#include "cli/alignment_text.h"
#include "cli/earthwork_report.h"
#include "road_text/chainage_text.h"

namespace curvestake::cli {

namespace {

constexpr int kLengthDecimals = 3;      // element lengths to the millimetre, as design tables
constexpr int kCoordinateDecimals = 4;  // stake coordinates to 0.1 mm, as the calculator
constexpr int kElevationDecimals = 3;   // heights are set out to the millimetre
constexpr int kGradeDecimals = 4;       // grades in per cent, as profile tables print them
constexpr double kPercent = 100;

// A height cell: empty where there is none (off the profile).
std::string heightText(double elevation) {
  return std::isfinite(elevation) ? fixedText(elevation, kElevationDecimals) : std::string();
}

// Each main point has its column; a curve without transitions puts ZY and YZ where ZH and HZ
// stand and leaves HY and YH empty.
constexpr std::array<std::array<std::string_view, 2>, 5> kMainPointColumns = {{
    {"ZH", "ZY"},
    {"HY", ""},
    {"QZ", ""},
    {"YH", ""},
    {"HZ", "YZ"},
}};

void writeSummary(std::string_view designFile, const road::Alignment& alignment,
                  const road::Stationing& stationing, const road::StakeOptions& stakeOptions,
                  const Writer& write) {
  std::string out = "Road ";
  out += designFile;
  out += "\nStart ";
  out += road::chainageText(alignment.startChainage());
  out += "  End ";
  out += road::chainageText(road::stationAt(stationing, alignment.endChainage()).chainage);
  out += "  Length ";
  appendFixed(out, alignment.endChainage() - alignment.startChainage(), kLengthDecimals);
  out += "\nStakes every ";
  appendShortest(out, stakeOptions.interval);
  out += "; side stakes ";
  appendShortest(out, stakeOptions.leftOffset);
  out += " to the left, ";
  appendShortest(out, stakeOptions.rightOffset);
  out += " to the right of the centre line\n";
  write(out);
}

void writeElements(const road::Alignment& alignment, const road::Stationing& stationing,
                   const Writer& write) {
  const auto& curves = alignment.curves();
  write("\nElements\n");
  const std::vector<TableColumn> columns = {
      {"JD", true},   {"turn", true}, {"α", false},  {"R", false},
      {"Ls1", false}, {"Ls2", false}, {"T1", false}, {"T2", false},
      {"L", false},   {"E", false},   {"D", false},  {"ZH (ZY)", true},
      {"HY", true},   {"QZ", true},   {"YH", true},  {"HZ (YZ)", true},
  };
  writeTable(
      columns, curves.size(),
      [&](std::size_t row, std::vector<std::string>& cells) {
        const road::CurveElements& curve = curves[row];
        cells[0] = curve.name;
        cells[1] = turnName(curve.turn);
        cells[2] = dmsText(curve.deflection);
        const double lengths[] = {curve.radius,   curve.lsIn,      curve.lsOut,
                                  curve.tIn,      curve.tOut,      curve.curveLength,
                                  curve.external, curve.difference};
        for (std::size_t k = 0; k < std::size(lengths); ++k) {
          cells[3 + k] = fixedText(lengths[k], kLengthDecimals);
        }
        for (std::size_t k = 0; k < kMainPointColumns.size(); ++k) cells[11 + k].clear();
        for (const road::MainPoint& point : curve.mainPoints) {
          for (std::size_t k = 0; k < kMainPointColumns.size(); ++k) {
            if (point.code == kMainPointColumns[k][0] || point.code == kMainPointColumns[k][1]) {
              cells[11 + k] =
                  road::chainageText(road::stationAt(stationing, point.chainage).chainage);
            }
          }
        }
      },
      write);
}

std::string radiusText(double radius) {
  return std::isinf(radius) ? std::string("∞") : fixedText(radius, kLengthDecimals);
}

// The element table as element tables print it: each element's start, its length, radii, turn
// and spiral parameter.
void writeElementTable(const road::Alignment& alignment, const road::Stationing& stationing,
                       const Writer& write) {
  const std::vector<road::Segment> segments = road::segmentsOf(alignment);
  write("\nElements (线元)\n");
  const std::vector<TableColumn> columns = {
      {"name", true}, {"kind", true},     {"chainage", false}, {"X", false},
      {"Y", false},   {"azimuth", false}, {"length", false},   {"R1", false},
      {"R2", false},  {"turn", true},     {"A", false},
  };
  writeTable(
      columns, segments.size(),
      [&](std::size_t row, std::vector<std::string>& cells) {
        const road::Segment& segment = segments[row];
        cells[0] = segment.name;
        cells[1] = elementKindName(segment.kind);
        cells[2] = road::chainageText(road::stationAt(stationing, segment.startChainage).chainage,
                                      kCoordinateDecimals);
        cells[3] = fixedText(segment.start.x, kCoordinateDecimals);
        cells[4] = fixedText(segment.start.y, kCoordinateDecimals);
        cells[5] = dmsText(segment.start.azimuth);
        cells[6] = fixedText(segment.length, kLengthDecimals);
        cells[7] = radiusText(segment.radiusStart);
        cells[8] = radiusText(segment.radiusEnd);
        cells[9] =
            segment.turn == road::Turn::None ? std::string() : std::string(turnName(segment.turn));
        cells[10] = std::isinf(segment.a) ? std::string() : fixedText(segment.a, kLengthDecimals);
      },
      write);
}

void writeStakes(const roadjob::StakedRoad& road, bool withHeights, const Writer& write) {
  const std::span<const road::Stake> stakes = road.stakes;
  std::string title = "\nStakes (";
  title += std::to_string(stakes.size());
  title += ")\n";
  write(title);
  std::vector<TableColumn> columns = {
      {"name", true},     {"chainage", false}, {"X", false},      {"Y", false},
      {"azimuth", false}, {"left X", false},   {"left Y", false}, {"right X", false},
      {"right Y", false}, {"element", true},
  };
  if (withHeights) {
    columns.insert(columns.end() - 1, {{"z", false}, {"left z", false}, {"right z", false}});
  }
  writeTable(
      columns, stakes.size(),
      [&](std::size_t row, std::vector<std::string>& cells) {
        const road::Stake& stake = stakes[row];
        cells[0] = stake.name;
        cells[1] = road::chainageText(stake.chainage, kCoordinateDecimals);
        cells[2] = fixedText(stake.x, kCoordinateDecimals);
        cells[3] = fixedText(stake.y, kCoordinateDecimals);
        cells[4] = dmsText(stake.azimuth);
        cells[5] = fixedText(stake.leftX, kCoordinateDecimals);
        cells[6] = fixedText(stake.leftY, kCoordinateDecimals);
        cells[7] = fixedText(stake.rightX, kCoordinateDecimals);
        cells[8] = fixedText(stake.rightY, kCoordinateDecimals);
        if (withHeights) {
          const road::StakeElevations& heights = road.elevations[row];
          cells[9] = heightText(heights.z);
          cells[10] = heightText(heights.leftZ);
          cells[11] = heightText(heights.rightZ);
        }
        cells.back() = elementKindName(stake.element);
      },
      write);
}

std::string percentText(double grade) { return fixedText(grade * kPercent, kGradeDecimals); }

void writeProfile(const road::Profile& profile, const road::Stationing& stationing,
                  const Writer& write) {
  write("\nProfile (grades in %; convex 凸, concave 凹)\n");
  const std::vector<TableColumn> columns = {
      {"PVI", true},        {"chainage", false}, {"elevation", false}, {"i1", false},
      {"i2", false},        {"ω", false},        {"shape", true},      {"R", false},
      {"L", false},         {"T", false},        {"E", false},         {"start", false},
      {"start z", false},   {"end", false},      {"end z", false},     {"extreme", false},
      {"extreme z", false},
  };
  const auto chainage = [&](double continuous) {
    return road::chainageText(road::stationAt(stationing, continuous).chainage);
  };
  writeTable(
      columns, profile.curves.size(),
      [&](std::size_t row, std::vector<std::string>& cells) {
        const road::VerticalCurve& curve = profile.curves[row];
        cells[0] = curve.name;
        cells[1] = chainage(curve.pvi.chainage);
        cells[2] = heightText(curve.pvi.elevation);
        cells[3] = percentText(curve.gradeIn);
        cells[4] = percentText(curve.gradeOut);
        cells[5] = percentText(curve.omega);
        cells[6] = curve.shape == road::CurveShape::Convex    ? "convex"
                   : curve.shape == road::CurveShape::Concave ? "concave"
                                                              : "no curve";
        cells[7] = fixedText(curve.radius, kLengthDecimals);
        cells[8] = fixedText(curve.length, kLengthDecimals);
        cells[9] = fixedText(curve.tangent, kLengthDecimals);
        cells[10] = fixedText(curve.external, kLengthDecimals);
        cells[11] = chainage(curve.start.chainage);
        cells[12] = heightText(curve.start.elevation);
        cells[13] = chainage(curve.end.chainage);
        cells[14] = heightText(curve.end.elevation);
        cells[15] = curve.extreme ? chainage(curve.extreme->chainage) : std::string();
        cells[16] = curve.extreme ? heightText(curve.extreme->elevation) : std::string();
      },
      write);
}

void writeChainBreaks(const road::Stationing& stationing, const Writer& write) {
  write("\nChain breaks\n");
  const std::vector<TableColumn> columns = {
      {"back", false}, {"ahead", false}, {"chain", true}, {"length", false}, {"distance", false},
  };
  writeTable(
      columns, stationing.breaks.size(),
      [&](std::size_t row, std::vector<std::string>& cells) {
        const road::PlacedBreak& b = stationing.breaks[row];
        cells[0] = road::chainageText(b.back);
        cells[1] = road::chainageText(b.ahead);
        cells[2] = b.back > b.ahead ? "long" : "short";
        cells[3] = fixedText(std::fabs(b.back - b.ahead), kLengthDecimals);
        cells[4] = fixedText(b.continuous - stationing.startChainage, kLengthDecimals);
      },
      write);
}

void writeInverse(std::span<const road::MeasuredPoint> points,
                  std::span<const roadjob::PlacedPoint> answers, bool withHeights,
                  const Writer& write) {
  std::string title = "\nPoints on the road (";
  title += std::to_string(answers.size());
  title +=
      withHeights ? "; offset + right, - left; cut +, fill -)\n" : "; offset + right, - left)\n";
  write(title);
  std::vector<TableColumn> columns = {
      {"point", true},     {"X", false},      {"Y", false},
      {"chainage", false}, {"offset", false}, {"where", true},
  };
  if (withHeights) {
    columns.insert(columns.end() - 1, {{"Z", false}, {"design Z", false}, {"cut/fill", false}});
  }
  writeTable(
      columns, answers.size(),
      [&](std::size_t row, std::vector<std::string>& cells) {
        const road::MeasuredPoint& point = points[row];
        const roadjob::PlacedPoint& answer = answers[row];
        const road::Location& location = answer.location;
        cells[0] = point.name.empty() ? std::to_string(row + 1) : point.name;
        cells[1] = fixedText(point.x, kCoordinateDecimals);
        cells[2] = fixedText(point.y, kCoordinateDecimals);
        cells[3] = road::chainageText(answer.chainage, kCoordinateDecimals);
        cells[4] = fixedText(location.offset, kCoordinateDecimals);
        if (withHeights) {
          cells[5] = point.z ? heightText(*point.z) : std::string();
          cells[6] = heightText(answer.designZ);
          cells[7] = heightText(answer.cutFill);
        }
        cells.back() = location.status == road::LocateStatus::Before  ? "before the start"
                       : location.status == road::LocateStatus::After ? "past the end"
                                                                      : "on the road";
      },
      write);
}

}  // namespace

void writeAlignmentReport(std::string_view designFile, const roadjob::StakedRoad& road,
                          std::span<const road::MeasuredPoint> points,
                          std::span<const roadjob::PlacedPoint> answers, const Writer& write,
                          bool elementRoad) {
  const road::Stationing& stationing = road.road.stationing;
  const std::optional<road::Profile>& profile = road.road.profile;
  writeSummary(designFile, road.road.alignment, stationing, road.stakeOptions, write);
  if (elementRoad) {
    writeElementTable(road.road.alignment, stationing, write);
  } else {
    writeElements(road.road.alignment, stationing, write);
  }
  if (!stationing.breaks.empty()) writeChainBreaks(stationing, write);
  if (profile) writeProfile(*profile, stationing, write);
  writeStakes(road, profile.has_value(), write);
  if (road.road.templateGiven) writeSectionTable(road, write);
  if (!road.road.ground.empty()) writeEarthworkTables(road, write);
  const bool anyHeight = std::any_of(points.begin(), points.end(),
                                     [](const road::MeasuredPoint& p) { return p.z.has_value(); });
  if (!answers.empty()) {
    writeInverse(points, answers, anyHeight && profile.has_value(), write);
  }
  if (!road.slopeStakes.empty()) writeSlopeStakeTable(road, write);
}

}  // namespace curvestake::cli
