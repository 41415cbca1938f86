#include "alignment_files/points_csv.h"

#include <algorithm>
#include <array>

#include "alignment_files/table_reading.h"

namespace curvestake::road {
namespace {

enum class Field { Name, X, Y, Z };

constexpr std::pair<Field, std::string_view> kSynonyms[] = {
    {Field::Name, "name"},   {Field::Name, "点名"}, {Field::Name, "点号"}, {Field::Name, "pt"},
    {Field::Name, "point"},  {Field::X, "x"},       {Field::X, "n"},       {Field::X, "northing"},
    {Field::X, "x坐标"},     {Field::Y, "y"},       {Field::Y, "e"},       {Field::Y, "easting"},
    {Field::Y, "y坐标"},     {Field::Z, "z"},       {Field::Z, "h"},       {Field::Z, "高程"},
    {Field::Z, "elevation"},
};

constexpr TableColumns<Field, 4> kColumns{kSynonyms, {"name", "x", "y", "z"}};

using Header = TableHeader<Field, 4>;

std::size_t filledWidth(const std::vector<std::string>& cells) {
  std::size_t width = cells.size();
  while (width > 0 && cells[width - 1].empty()) --width;
  return width;
}

bool isNumber(std::string_view cell) { return readNumber(cell).ok(); }

bool isWholeNumberText(std::string_view cell) {
  return !cell.empty() && std::all_of(cell.begin(), cell.end(), [](char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+';
  });
}

// Columns by position, for a file without header names: see points_csv.h. Reads the rows to
// see how wide they are and what their first cells hold.
Header columnsByPosition(TableRows rows) {
  std::size_t width = 0;
  bool firstHasDecimals = false;
  for (TableRow row; rows.nextFilled(row);) {
    width = std::max(width, filledWidth(row.cells));
    firstHasDecimals =
        firstHasDecimals || (isNumber(row.cells[0]) && !isWholeNumberText(row.cells[0]));
  }
  Header header;
  if (width <= 2) {
    header[Field::X] = 0, header[Field::Y] = 1;
  } else if (width == 3 && firstHasDecimals) {
    header[Field::X] = 0, header[Field::Y] = 1, header[Field::Z] = 2;
  } else {
    header[Field::Name] = 0, header[Field::X] = 1, header[Field::Y] = 2;
    if (width >= 4) header[Field::Z] = 3;
  }
  return header;
}

}  // namespace

std::vector<MeasuredPoint> pointsFromRows(TableRows rows) {
  const TableRows start = rows;
  auto found = findHeader(
      rows, kColumns, [](const Header& h) { return h[Field::X] && h[Field::Y]; },
      HeaderSearch::FirstRowOnly, RepeatedColumn::FirstCounts);
  if (!found.firstFilled) return {};

  // `rows` stands after the first filled row; `data` is where the points begin.
  TableRows data = rows;
  Header header;
  if (found.header) {
    header = std::move(*found.header);
  } else {
    // A header in words this reader does not know: none of its cells is a number.
    const std::vector<std::string>& first = found.firstFilled->cells;
    const bool isHeader =
        std::none_of(first.begin(), first.begin() + static_cast<long>(filledWidth(first)),
                     [](const std::string& c) { return isNumber(c); });
    if (!isHeader) data = start;
    header = columnsByPosition(data);
  }

  std::vector<MeasuredPoint> points;
  points.reserve(data.rowsLeftAtMost());
  for (TableRow row; data.nextFilled(row);) {
    RowCells<Field, 4> cells(row, header, kColumns);
    MeasuredPoint point;
    if (cells.has(Field::Name)) point.name = cells.name(Field::Name);
    point.x = cells.number(Field::X);
    point.y = cells.number(Field::Y);
    if (cells.has(Field::Z) && !trimmedBlanks(cells.text(Field::Z)).empty())
      point.z = cells.number(Field::Z);
    points.push_back(std::move(point));
  }
  return points;
}

ReadResult<std::vector<MeasuredPoint>> readPointsCsv(std::string_view fileBytes) {
  return readTable<std::vector<MeasuredPoint>>(TableSource::Text, fileBytes, pointsFromRows);
}

}  // namespace curvestake::road
