#include "alignment_files/cross_slopes_csv.h"

#include <optional>
#include <string>

#include "alignment_files/table_reading.h"

namespace curvestake::road {
namespace {

enum class Field { Chainage, Left, Right };

constexpr std::pair<Field, std::string_view> kSynonyms[] = {
    {Field::Chainage, "chainage"}, {Field::Chainage, "station"},  {Field::Chainage, "桩号"},
    {Field::Chainage, "里程"},     {Field::Chainage, "里程桩号"}, {Field::Left, "left"},
    {Field::Left, "左侧横坡"},     {Field::Left, "左幅横坡"},     {Field::Left, "左横坡"},
    {Field::Left, "左"},           {Field::Right, "right"},       {Field::Right, "右侧横坡"},
    {Field::Right, "右幅横坡"},    {Field::Right, "右横坡"},      {Field::Right, "右"},
};

constexpr TableColumns<Field, 3> kColumns{kSynonyms, {"chainage", "left", "right"}};

using Header = TableHeader<Field, 3>;

// A slope in per cent, with or without its sign: "-2", "-2%".
NumberReading readPercent(std::string_view text) {
  text = trimmedBlanks(text);
  if (text.ends_with('%')) text.remove_suffix(1);
  return readNumber(text);
}

constexpr std::string_view kPercentExpected = "a slope in per cent (-2 or -2%)";

}  // namespace

std::vector<CrossSlopeRow> crossSlopesFromRows(TableRows rows) {
  const auto found = findHeader(
      rows, kColumns,
      [](const Header& h) { return h[Field::Chainage] && h[Field::Left] && h[Field::Right]; },
      HeaderSearch::AnyRow, RepeatedColumn::FirstCounts);
  if (!found.header) {
    throw TableFault{ReadError{
        "no header row with chainage, left and right columns (桩号, 左侧横坡, 右侧横坡) was found",
        0,
        0,
        ReadProblem::NoHeader,
        {},
        {},
        {},
        Quantity::None,
        0,
        0,
        "桩号, 左侧横坡, 右侧横坡"}};
  }
  const Header& header = *found.header;
  std::vector<CrossSlopeRow> slopes;
  for (TableRow row; rows.nextFilled(row);) {
    const RowCells<Field, 3> cells(row, header, kColumns);
    CrossSlopeRow slope;
    slope.chainage = cells.chainage(Field::Chainage);
    slope.slopes.leftPercent = cells.value(Field::Left, readPercent, kPercentExpected);
    slope.slopes.rightPercent = cells.value(Field::Right, readPercent, kPercentExpected);
    slopes.push_back(slope);
  }
  if (slopes.empty()) {
    throw TableFault{fileRefusal("no rows below the header in row " + std::to_string(header.row),
                                 header.row, ReadProblem::NoRows)};
  }
  return slopes;
}

ReadResult<std::vector<CrossSlopeRow>> readCrossSlopesCsv(std::string_view fileBytes) {
  return readTable<std::vector<CrossSlopeRow>>(TableSource::Text, fileBytes, crossSlopesFromRows);
}

}  // namespace curvestake::road
