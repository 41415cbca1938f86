#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "alignment/chain_breaks.h"
#include "alignment_files/column_names.h"
#include "alignment_files/read_result.h"
#include "alignment_files/table_cells.h"
#include "alignment_files/table_reading.h"

// The cells of the section tables: the file as rows of cells, its header row and the numbers of
// its cells, each refusal naming the row and column.
namespace curvestake::sectionfiles::detail {

// The file's rows, empty ones included, each with its row number as a spreadsheet shows it.
using CellRows = std::vector<road::TableRow>;

// The file's cells, whatever its name says: the first sheet of an .xls workbook, else delimited
// text in any encoding the road's readers take.
road::ReadResult<CellRows> tableCells(const std::string& path);

// Where a table's fields lie.
template <typename Field, std::size_t N>
struct Header {
  std::size_t index = 0;                             // in CellRows
  int fileRow = 0;                                   // as a spreadsheet shows it
  std::array<std::optional<std::size_t>, N> column;  // 0-based; none when not there
  std::vector<std::string> texts;                    // the header cells as written

  const std::optional<std::size_t>& operator[](Field f) const {
    return column[static_cast<std::size_t>(f)];
  }
};

// The first row that names every one of `required` (fields of `synonyms`), the first column
// naming a field counting; `expected` words the refusal when none does ("side, code, width and
// slope (侧, 名称, 宽度, 横坡)").
template <typename Field, std::size_t N>
road::ReadResult<Header<Field, N>> findHeader(
    const CellRows& rows, std::span<const std::pair<Field, std::string_view>> synonyms,
    std::span<const Field> required, const std::string& expected) {
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (rows[r].empty()) continue;
    Header<Field, N> header;
    header.index = r;
    header.fileRow = rows[r].number;
    header.texts = rows[r].cells;
    for (std::size_t c = 0; c < rows[r].cells.size(); ++c) {
      const auto field = road::fieldOfHeader<Field>(rows[r].cells[c], synonyms);
      if (field && !header.column[static_cast<std::size_t>(*field)])
        header.column[static_cast<std::size_t>(*field)] = c;
    }
    bool complete = true;
    for (const Field field : required) complete = complete && header[field].has_value();
    if (complete) return header;
  }
  return road::fileRefusal("no header row with " + expected + " columns was found", 0,
                           road::ReadProblem::NoHeader, road::headerWordOf(expected));
}

// One data cell: its row as a spreadsheet shows it, its column and the header's texts, for
// refusals.
struct Cell {
  int fileRow;
  std::size_t column;
  std::span<const std::string> headerTexts;
  std::string_view text;
};

// The first cell of `row` in one of `columns` that holds an error value (#DIV/0!, #N/A):
// refused, since it is no value and never a blank.
std::optional<road::ReadError> errorValueIn(const road::TableRow& row,
                                            std::span<const std::optional<std::size_t>> columns,
                                            std::span<const std::string> headerTexts);

// "row 4, column C ("width"): "abc" is not a width in metres".
road::ReadError refusedCell(const Cell& cell, road::Quantity quantity);

// "row 4, column C ("width"): the cell holds the error value #N/A, not a value".
road::ReadError errorValueCell(const road::TableRow& row, std::size_t column,
                               std::span<const std::string> headerTexts);

// A number; blank is none. `percent` allows a trailing '%'; `ratio` allows "1:m" for m.
enum class NumberForm { Plain, Percent, Ratio };
road::ReadResult<std::optional<double>> optionalNumber(const Cell& cell, NumberForm form,
                                                       road::Quantity quantity);

// A number, NaN when blank (for the engines to refuse naming row and column).
road::ReadResult<double> numberOrNaN(const Cell& cell, NumberForm form, road::Quantity quantity);

// A chainage of the broken stationing, with ":back" or ":ahead" to pick a long chain's side.
struct ChainageCell {
  double chainage;
  road::ChainSide side;
};
road::ReadResult<ChainageCell> chainageCell(const Cell& cell);

// "no rows below the header in row N".
road::ReadError noRowsBelow(int headerFileRow);

}  // namespace curvestake::sectionfiles::detail
