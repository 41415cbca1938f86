#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "alignment_files/column_names.h"
#include "alignment_files/read_result.h"
#include "alignment_files/table_cells.h"
#include "road_text/number_reading.h"

// What every table kind's reader shares: finding the header row, placing its columns, and
// reading the cells of a row by field, with refusals that name the row, the point, the column
// and its header ("row 4, point "JD2", column E ("Ls1"): "9O" is not a number").
namespace curvestake::road {

// The columns of one table kind, whose fields are the enum `Field` (values 0 .. N-1): the
// header words naming each field (written as normalizedHeader leaves them) and each field's
// name in messages.
template <typename Field, std::size_t N>
struct TableColumns {
  std::span<const std::pair<Field, std::string_view>> synonyms;
  std::array<std::string_view, N> names;
};

// Where a table's fields lie: by a header row, or by position in a table without one.
template <typename Field, std::size_t N>
struct TableHeader {
  int row = 0;                                       // the header's row; 0 when there is none
  std::array<std::optional<std::size_t>, N> column;  // 0-based; none when not there
  std::vector<std::string> texts;                    // the header cells as written

  const std::optional<std::size_t>& operator[](Field f) const {
    return column[static_cast<std::size_t>(f)];
  }
  std::optional<std::size_t>& operator[](Field f) { return column[static_cast<std::size_t>(f)]; }
};

// "row 4, point "JD2", column E ("Ls1"): what". The point is left out when empty, the header
// text when the column has none; texts from the file are quoted cut short.
ReadError cellError(int row, std::size_t column, std::string_view point,
                    std::span<const std::string> headerTexts, const std::string& what);

// The header words in a field's English name with its header words in brackets: "起点桩号" of
// "chainage (起点桩号)", "交点号, 点名" of "name (交点号, 点名)"; the name itself without brackets.
std::string headerWordOf(std::string_view nameWithWords);

// "row 4: what", for a fault of a whole row.
ReadError rowError(int row, const std::string& what);

enum class HeaderSearch {
  AnyRow,        // titles may stand above the header
  FirstRowOnly,  // the first filled row is the header or already data
};
enum class RepeatedColumn {
  Refused,      // a second column naming a field refuses the table, naming both columns
  FirstCounts,  // for small tables whose repeated columns are harmless
};

// What findHeader met.
template <typename Field, std::size_t N>
struct HeaderFound {
  std::optional<TableHeader<Field, N>> header;
  std::optional<TableRow> firstFilled;  // the first row that is not empty; none: an empty table
};

// The columns that the cells of `row` name.
template <typename Field, std::size_t N>
TableHeader<Field, N> headerOf(const TableRow& row, const TableColumns<Field, N>& columns,
                               RepeatedColumn repeats) {
  TableHeader<Field, N> header;
  header.row = row.number;
  header.texts = row.cells;
  for (std::size_t c = 0; c < row.cells.size(); ++c) {
    const auto field = fieldOfHeader<Field>(row.cells[c], columns.synonyms);
    if (!field) continue;
    auto& slot = header[*field];
    if (slot && repeats == RepeatedColumn::Refused) {
      ReadError error = cellError(
          row.number, c, "", header.texts,
          "a second " + std::string(columns.names[static_cast<std::size_t>(*field)]) +
              " column; column " + columnLetters(static_cast<int>(*slot) + 1) + " is one already");
      error.problem = ReadProblem::RepeatedColumn;
      error.number = static_cast<long long>(*slot) + 1;
      throw TableFault{std::move(error)};
    }
    if (!slot) slot = c;
  }
  return header;
}

// The header row: the first filled row (with FirstRowOnly, only the very first) whose columns
// `isHeader(header)` takes for the header, the cursor left after it. A second column naming a
// field of that row refuses the table when `repeats` says so.
template <typename Field, std::size_t N, typename IsHeader>
HeaderFound<Field, N> findHeader(TableRows& rows, const TableColumns<Field, N>& columns,
                                 IsHeader isHeader, HeaderSearch search, RepeatedColumn repeats) {
  HeaderFound<Field, N> found;
  TableRow row;
  while (rows.nextFilled(row)) {
    if (!found.firstFilled) found.firstFilled = row;
    // Columns repeated in a row that is no header (a title, data) are no fault of the table.
    TableHeader<Field, N> candidate = headerOf(row, columns, RepeatedColumn::FirstCounts);
    if (isHeader(candidate)) {
      found.header = repeats == RepeatedColumn::Refused ? headerOf(row, columns, repeats)
                                                        : std::move(candidate);
      return found;
    }
    if (search == HeaderSearch::FirstRowOnly) break;
  }
  return found;
}

// How a cell's text becomes a value: readNumber, readChainage or a kind's own.
using ValueReader = NumberReading (*)(std::string_view);

// One cell of a row, for the reading below: where it is and what the messages call it.
struct CellPlace {
  const TableRow* row;
  std::optional<std::size_t> column;  // none: the table has no such column
  std::string_view point;             // the row's point, once known; may be empty
  std::span<const std::string> headerTexts;
  std::string_view fieldName;
};

// The cell's text, its formula guard taken off; empty past the row's end or for no column. A
// cell holding an error value (#DIV/0!) is refused: it is no value, and never empty.
std::string_view cellText(const CellPlace& place);

// A name cell: its text, refused when it holds control characters, which no output file can
// carry.
std::string nameCell(const CellPlace& place);

// A value cell read by `read`; refused when it is not what `expected` describes ("a number",
// "a chainage (1234.56 or K1+234.56)"), not finite or out of range. An empty cell gives
// `ifEmpty`, or is refused as "no <field> value" when there is none.
double valueCell(const CellPlace& place, ValueReader read, std::string_view expected,
                 std::optional<double> ifEmpty);

[[noreturn]] void refuseCell(const CellPlace& place, const std::string& what);
// The same, with the kind a front end words it by.
[[noreturn]] void refuseCell(const CellPlace& place, const std::string& what, ReadProblem problem,
                             Quantity quantity = Quantity::None, long long number = 0);

inline constexpr std::string_view kNumberExpected = "a number";
inline constexpr std::string_view kChainageExpected = "a chainage (1234.56 or K1+234.56)";

// The cells of one data row by field.
template <typename Field, std::size_t N>
class RowCells {
 public:
  RowCells(const TableRow& row, const TableHeader<Field, N>& header,
           const TableColumns<Field, N>& columns)
      : row_(row), header_(header), columns_(columns) {}

  bool has(Field f) const { return header_[f].has_value(); }
  std::string_view text(Field f) const { return cellText(place(f)); }
  // Later refusals of this row name the point.
  void setPoint(std::string point) { point_ = std::move(point); }
  // The point's name from its name cell; later refusals name it.
  const std::string& name(Field f) {
    point_ = nameCell(place(f));
    return point_;
  }
  double value(Field f, ValueReader read, std::string_view expected,
               std::optional<double> ifEmpty = std::nullopt) const {
    return valueCell(place(f), read, expected, ifEmpty);
  }
  double number(Field f, std::optional<double> ifEmpty = std::nullopt) const {
    return value(f, readNumber, kNumberExpected, ifEmpty);
  }
  double chainage(Field f, std::optional<double> ifEmpty = std::nullopt) const {
    return value(f, readChainage, kChainageExpected, ifEmpty);
  }
  [[noreturn]] void refuse(Field f, const std::string& what) const { refuseCell(place(f), what); }
  [[noreturn]] void refuse(Field f, const std::string& what, ReadProblem problem,
                           Quantity quantity = Quantity::None, long long number = 0) const {
    refuseCell(place(f), what, problem, quantity, number);
  }

 private:
  CellPlace place(Field f) const {
    return {&row_, header_[f], point_, header_.texts, columns_.names[static_cast<std::size_t>(f)]};
  }

  const TableRow& row_;
  const TableHeader<Field, N>& header_;
  const TableColumns<Field, N>& columns_;
  std::string point_;
};

}  // namespace curvestake::road
