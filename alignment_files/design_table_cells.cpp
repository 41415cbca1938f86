#include "alignment_files/design_table_cells.h"

#include <optional>
#include <string>
#include <vector>

#include "alignment_files/table_reading.h"

namespace curvestake::road {
namespace {

enum class Field { Name, X, Y, Radius, LsIn, LsOut, Ls };

// Written as normalizedHeader leaves them: lower case, without spaces, '_' or '-'.
constexpr std::pair<Field, std::string_view> kSynonyms[] = {
    {Field::Name, "name"},
    {Field::Name, "交点号"},
    {Field::Name, "点名"},
    {Field::Name, "点号"},
    {Field::Name, "交点"},
    {Field::X, "x"},
    {Field::X, "x坐标"},
    {Field::X, "northing"},
    {Field::Y, "y"},
    {Field::Y, "y坐标"},
    {Field::Y, "easting"},
    {Field::Radius, "radius"},
    {Field::Radius, "半径"},
    {Field::Radius, "r"},
    {Field::Radius, "半径r"},
    {Field::LsIn, "lsin"},
    {Field::LsIn, "ls1"},
    {Field::LsIn, "前缓和曲线长"},
    {Field::LsIn, "前缓和曲线长度"},
    {Field::LsIn, "前缓和曲线长ls1"},
    {Field::LsOut, "lsout"},
    {Field::LsOut, "ls2"},
    {Field::LsOut, "后缓和曲线长"},
    {Field::LsOut, "后缓和曲线长度"},
    {Field::LsOut, "后缓和曲线长ls2"},
    {Field::Ls, "ls"},
    {Field::Ls, "缓和曲线长"},
    {Field::Ls, "缓和曲线长度"},
    {Field::Ls, "缓和曲线长ls"},
};

constexpr TableColumns<Field, 7> kColumns{kSynonyms,
                                          {"name", "x", "y", "radius", "ls_in", "ls_out", "ls"}};

using Header = TableHeader<Field, 7>;

void checkColumns(const Header& header, bool hasJds) {
  auto missing = [&](std::string_view what) {
    ReadError error = rowError(header.row, "the header has no " + std::string(what) + " column");
    error.problem = ReadProblem::MissingColumn;
    error.detail = headerWordOf(what);
    throw TableFault{std::move(error)};
  };
  if (!header[Field::Name]) missing("name (交点号, 点名)");
  if (hasJds && !header[Field::Radius]) missing("radius (半径, R)");
  if (header[Field::Ls] && (header[Field::LsIn] || header[Field::LsOut])) {
    ReadError error =
        cellError(header.row, *header[Field::Ls], "", header.texts,
                  "a transition length for both sides beside ls_in or ls_out; keep one of them");
    error.problem = ReadProblem::TwoForms;
    throw TableFault{std::move(error)};
  }
}

DesignPoint readPoint(RowCells<Field, 7>& cells, bool isStart, bool isEnd) {
  DesignPoint point;
  point.name = cells.name(Field::Name);
  if (point.name.empty()) {
    cells.setPoint("");
    cells.refuse(Field::Name, "the point has no name", ReadProblem::NoName);
  }
  point.x = cells.number(Field::X);
  point.y = cells.number(Field::Y);
  if (cells.has(Field::Radius)) point.radius = cells.number(Field::Radius, 0.0);
  const Field lsInField = cells.has(Field::Ls) ? Field::Ls : Field::LsIn;
  if (cells.has(lsInField)) point.lsIn = cells.number(lsInField, 0.0);
  // An empty ls_out is a symmetric curve.
  point.lsOut = cells.has(Field::LsOut) ? cells.number(Field::LsOut, point.lsIn) : point.lsIn;

  if (isStart || isEnd) {
    const std::string which = isStart ? "the start point" : "the end point";
    for (const Field field : {Field::Radius, lsInField, Field::LsOut}) {
      const double value = field == Field::Radius  ? point.radius
                           : field == Field::LsOut ? point.lsOut
                                                   : point.lsIn;
      if (value == 0 || !cells.has(field)) continue;
      cells.refuse(field,
                   which + " takes no " +
                       std::string(kColumns.names[static_cast<std::size_t>(field)]) +
                       "; the first row is the start point, the last the end point",
                   ReadProblem::StartOrEndValue, Quantity::None, isStart ? 0 : 1);
    }
    point.radius = point.lsIn = point.lsOut = 0;
  }
  return point;
}

}  // namespace

DesignTable designTableFromRows(TableRows rows) {
  const auto found = findHeader(
      rows, kColumns, [](const Header& h) { return h[Field::X] && h[Field::Y]; },
      HeaderSearch::AnyRow, RepeatedColumn::Refused);
  if (!found.firstFilled)
    throw TableFault{ReadError{"the file holds no table", 0, 0, ReadProblem::NoTable}};
  if (!found.header) {
    const int first = found.firstFilled->number;
    throw TableFault{ReadError{"no header row with x and y columns (X, Y) was found; row " +
                                   std::to_string(first) +
                                   " should name the columns: name,x,y,radius,ls_in,ls_out",
                               first,
                               0,
                               ReadProblem::NoHeader,
                               {},
                               {},
                               {},
                               Quantity::None,
                               0,
                               0,
                               "X, Y"}};
  }
  const Header& header = *found.header;

  // The first row is the start point and the last the end point: the rows are gathered first.
  std::vector<TableRow> data;
  for (TableRow row; rows.nextFilled(row);) data.push_back(row);
  if (data.empty()) {
    throw TableFault{fileRefusal("no points below the header in row " + std::to_string(header.row),
                                 header.row, ReadProblem::NoRows)};
  }
  checkColumns(header, data.size() > 2);

  DesignTable table;
  table.points.reserve(data.size());
  for (std::size_t k = 0; k < data.size(); ++k) {
    RowCells<Field, 7> cells(data[k], header, kColumns);
    table.points.push_back(readPoint(cells, k == 0, k + 1 == data.size()));
  }
  return table;
}

}  // namespace curvestake::road
