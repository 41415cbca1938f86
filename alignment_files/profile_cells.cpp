#include "alignment_files/profile_cells.h"

#include <optional>
#include <string>
#include <vector>

#include "alignment_files/table_reading.h"
#include "road_text/quoted_text.h"

namespace curvestake::road {
namespace {

enum class Field { Name, Chainage, Elevation, Radius, Length };

// Written as normalizedHeader leaves them: lower case, without spaces, '_', '-' or a unit.
constexpr std::pair<Field, std::string_view> kSynonyms[] = {
    {Field::Name, "name"},
    {Field::Name, "点名"},
    {Field::Name, "点号"},
    {Field::Name, "变坡点号"},
    {Field::Name, "pvi"},
    {Field::Chainage, "chainage"},
    {Field::Chainage, "station"},
    {Field::Chainage, "sta"},
    {Field::Chainage, "桩号"},
    {Field::Chainage, "变坡点桩号"},
    {Field::Chainage, "里程"},
    {Field::Chainage, "里程桩号"},
    {Field::Chainage, "变坡点里程"},
    {Field::Elevation, "elevation"},
    {Field::Elevation, "elev"},
    {Field::Elevation, "z"},
    {Field::Elevation, "h"},
    {Field::Elevation, "高程"},
    {Field::Elevation, "标高"},
    {Field::Elevation, "设计高程"},
    {Field::Elevation, "变坡点高程"},
    {Field::Radius, "radius"},
    {Field::Radius, "r"},
    {Field::Radius, "半径"},
    {Field::Radius, "竖曲线半径"},
    {Field::Radius, "竖曲线半径r"},
    {Field::Length, "length"},
    {Field::Length, "l"},
    {Field::Length, "曲线长"},
    {Field::Length, "竖曲线长"},
    {Field::Length, "竖曲线长度"},
    {Field::Length, "竖曲线长l"},
};

constexpr TableColumns<Field, 5> kColumns{kSynonyms,
                                          {"name", "chainage", "elevation", "radius", "length"}};

using Header = TableHeader<Field, 5>;

// A vertical curve's R or L: a number ≥ 0, 0 when empty.
double curveCell(const RowCells<Field, 5>& cells, Field field) {
  if (!cells.has(field)) return 0;
  const double value = cells.number(field, 0.0);
  if (value < 0) {
    cells.refuse(field, inQuotes(cells.text(field)) + " is negative", ReadProblem::Negative);
  }
  return value;
}

ProfilePoint readPoint(RowCells<Field, 5>& cells, bool isStart, bool isEnd) {
  ProfilePoint point;
  // Without a name column a point is known by its chainage as the table writes it.
  point.name = cells.has(Field::Name) ? cells.name(Field::Name)
                                      : std::string(trimmedBlanks(cells.text(Field::Chainage)));
  cells.setPoint(point.name);
  point.chainage = cells.chainage(Field::Chainage);
  point.elevation = cells.number(Field::Elevation);
  point.radius = curveCell(cells, Field::Radius);
  point.length = curveCell(cells, Field::Length);
  if (isStart || isEnd) {
    for (const Field field : {Field::Radius, Field::Length}) {
      if ((field == Field::Radius ? point.radius : point.length) == 0) continue;
      cells.refuse(field,
                   std::string(isStart ? "the start point" : "the end point") + " takes no " +
                       std::string(kColumns.names[static_cast<std::size_t>(field)]) +
                       "; the first row is the start point, the last the end point",
                   ReadProblem::StartOrEndValue, Quantity::None, isStart ? 0 : 1);
    }
  }
  return point;
}

}  // namespace

ProfileTable profileTableFromRows(TableRows rows) {
  const auto found = findHeader(
      rows, kColumns, [](const Header& h) { return h[Field::Chainage] && h[Field::Elevation]; },
      HeaderSearch::AnyRow, RepeatedColumn::Refused);
  if (!found.firstFilled)
    throw TableFault{ReadError{"the file holds no table", 0, 0, ReadProblem::NoTable}};
  if (!found.header) {
    const int first = found.firstFilled->number;
    throw TableFault{ReadError{
        "no header row with chainage and elevation columns (变坡点桩号, 高程) was found; row " +
            std::to_string(first) + " should name the columns: chainage,elevation,radius or length",
        first,
        0,
        ReadProblem::NoHeader,
        {},
        {},
        {},
        Quantity::None,
        0,
        0,
        "变坡点桩号, 高程"}};
  }
  const Header& header = *found.header;

  std::vector<TableRow> data;
  for (TableRow row; rows.nextFilled(row);) data.push_back(row);
  if (data.size() < 2) {
    ReadError error =
        rowError(header.row, "a profile needs a start point and an end point below the header");
    error.problem = ReadProblem::TooFewRows;
    throw TableFault{std::move(error)};
  }
  if (data.size() > 2 && !header[Field::Radius] && !header[Field::Length]) {
    ReadError error =
        rowError(header.row,
                 "the header has no radius (竖曲线半径, R) or curve length (竖曲线长, "
                 "L) column for the PVIs");
    error.problem = ReadProblem::MissingColumn;
    error.detail = "竖曲线半径, 竖曲线长";
    throw TableFault{std::move(error)};
  }

  ProfileTable table;
  table.points.reserve(data.size());
  for (std::size_t k = 0; k < data.size(); ++k) {
    RowCells<Field, 5> cells(data[k], header, kColumns);
    table.points.push_back(readPoint(cells, k == 0, k + 1 == data.size()));
  }
  return table;
}

}  // namespace curvestake::road
