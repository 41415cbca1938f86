#include "cli/alignment_report.h"

#include <array>
#include <string>
#include <vector>

#include "alignment/chainage_text.h"
#include "cli/alignment_names.h"
#include "cli/alignment_text.h"

namespace curvestake::cli {

namespace {

constexpr int kLengthDecimals = 3;      // element lengths to the millimetre, as design tables
constexpr int kCoordinateDecimals = 4;  // stake coordinates to 0.1 mm, as the calculator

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
                  const road::StakeOptions& stakeOptions, const Writer& write) {
  std::string out = "Road ";
  out += designFile;
  out += "\nStart ";
  out += road::chainageText(alignment.startChainage());
  out += "  End ";
  out += road::chainageText(alignment.endChainage());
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

void writeElements(const road::Alignment& alignment, const Writer& write) {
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
              cells[11 + k] = road::chainageText(point.chainage);
            }
          }
        }
      },
      write);
}

void writeStakes(std::span<const road::Stake> stakes, const Writer& write) {
  std::string title = "\nStakes (";
  title += std::to_string(stakes.size());
  title += ")\n";
  write(title);
  const std::vector<TableColumn> columns = {
      {"name", true},     {"chainage", false}, {"X", false},      {"Y", false},
      {"azimuth", false}, {"left X", false},   {"left Y", false}, {"right X", false},
      {"right Y", false}, {"element", true},
  };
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
        cells[9] = elementKindName(stake.element);
      },
      write);
}

void writeInverse(std::span<const road::MeasuredPoint> points,
                  std::span<const road::Location> locations, const Writer& write) {
  std::string title = "\nPoints on the road (";
  title += std::to_string(locations.size());
  title += "; offset + right, - left)\n";
  write(title);
  const std::vector<TableColumn> columns = {
      {"point", true},     {"X", false},      {"Y", false},
      {"chainage", false}, {"offset", false}, {"where", true},
  };
  writeTable(
      columns, locations.size(),
      [&](std::size_t row, std::vector<std::string>& cells) {
        const road::MeasuredPoint& point = points[row];
        const road::Location& location = locations[row];
        cells[0] = point.name.empty() ? std::to_string(row + 1) : point.name;
        cells[1] = fixedText(point.x, kCoordinateDecimals);
        cells[2] = fixedText(point.y, kCoordinateDecimals);
        cells[3] = road::chainageText(location.chainage, kCoordinateDecimals);
        cells[4] = fixedText(location.offset, kCoordinateDecimals);
        cells[5] = location.status == road::LocateStatus::Before  ? "before the start"
                   : location.status == road::LocateStatus::After ? "past the end"
                                                                  : "on the road";
      },
      write);
}

}  // namespace

void writeAlignmentReport(std::string_view designFile, const road::Alignment& alignment,
                          const road::StakeOptions& stakeOptions,
                          std::span<const road::Stake> stakes,
                          std::span<const road::MeasuredPoint> points,
                          std::span<const road::Location> locations, const Writer& write) {
  writeSummary(designFile, alignment, stakeOptions, write);
  writeElements(alignment, write);
  writeStakes(stakes, write);
  if (!locations.empty()) writeInverse(points, locations, write);
}

}  // namespace curvestake::cli
