/*
 * Reads a table file into rows of cells and turns single cells into numbers and chainages. When a
 * cell cannot be read, it builds the refusal that names the cell's row, column and header. The
 * table readers pass each Cell to optionalNumber, numberOrNaN or chainageCell. Those route every
 * failure through refusedCell, whose wording of the expected quantity comes from englishName.
 */
#include "section_files/section_cells.h"

#include <exception>
#include <limits>

#include "alignment_files/cell_text.h"
#include "alignment_files/input_files.h"
#include "alignment_files/table_reading.h"
#include "road_text/number_reading.h"
#include "road_text/quoted_text.h"

namespace curvestake::sectionfiles::detail {

namespace {

// Gives the English wording of what a refused cell should have held, which refusedCell appends
// after "is not".
std::string_view englishName(road::Quantity quantity) {
  using road::Quantity;
  switch (quantity) {
    case Quantity::Width:
      return "a width in metres";
    case Quantity::Slope:
      return "a slope in per cent (-2 or -2%)";
    case Quantity::Widening:
      return "a widening in metres";
    case Quantity::SlopeRatio:
      return "a slope's m of 1:m (1.5 or 1:1.5)";
    case Quantity::Length:
      return "a length in metres";
    case Quantity::Offset:
      return "an offset in metres (negative left)";
    case Quantity::Elevation:
      return "an elevation in metres";
    case Quantity::Chainage:
      return "a chainage (1234.56, K1+234.56 or K1+234.56:back)";
    case Quantity::Distance:
      return "a horizontal distance in metres (平距)";
    case Quantity::Rise:
      return "a rise in metres (高差)";
    case Quantity::RiseOverDistance:
      return "a rise over a distance (高差/平距 in metres, like -0.6/11.0)";
    case Quantity::Turn:
    case Quantity::ChainEquation:
    case Quantity::None:
      break;  // worded where they are read
  }
  // Turn, ChainEquation, None and any value outside the switch all fall back to "a number".
  return "a number";
}

}  // namespace

// Sets NotAQuantity and keeps the quantity and the cell's raw text on the error along with its
// message.
road::ReadError refusedCell(const Cell& cell, road::Quantity quantity) {
  road::ReadError error =
      road::cellError(cell.fileRow, cell.column, "", cell.headerTexts,
                      road::inQuotes(cell.text) + " is not " + std::string(englishName(quantity)));
  error.problem = road::ReadProblem::NotAQuantity;
  error.quantity = quantity;
  error.cell = std::string(cell.text);
  return error;
}

road::ReadError errorValueCell(const road::TableRow& row, std::size_t column,
                               std::span<const std::string> headerTexts) {
  road::ReadError error =
      road::cellError(row.number, column, "", headerTexts,
                      "the cell holds the error value " + row.cells[column] + ", not a value");
  error.problem = road::ReadProblem::ErrorValue;
  error.cell = row.cells[column];
  return error;
}

road::ReadResult<CellRows> tableCells(const std::string& path) {
  try {
    const road::ReadResult<std::string> bytes = road::readFileBytes(path);
    if (!bytes.ok()) return bytes.error();
    const auto cells = road::TableCells::fromBytes(road::TableSource::Content, bytes.value());
    if (!cells.ok()) return cells.error();
    CellRows rows;
    road::TableRows cursor = cells.value().rows();
    // Every row is copied, blank ones included, so row indices match the cursor's order and each
    // row keeps its own spreadsheet number.
    for (road::TableRow row; cursor.next(row);) rows.push_back(row);
    return rows;
  } catch (const road::TableFault& fault) {  // a quote that never closes
    return fault.error;
  } catch (const std::exception& e) {  // memory running out on a huge file
    // Row and column 0 name no cell, as the failure belongs to the whole file.
    return road::ReadError{std::string("the table could not be read: ") + e.what(), 0, 0,
                           road::ReadProblem::Unreadable};
  }
}

std::optional<road::ReadError> errorValueIn(const road::TableRow& row,
                                            std::span<const std::optional<std::size_t>> columns,
                                            std::span<const std::string> headerTexts) {
  for (const std::optional<std::size_t>& column : columns) {
    // Columns the header lacks, or that lie past this row's end, are skipped.
    if (column && *column < row.cells.size() && row.holdsErrorValue(*column)) {
      return errorValueCell(row, *column, headerTexts);
    }
  }
  return std::nullopt;
}

road::ReadResult<std::optional<double>> optionalNumber(const Cell& cell, NumberForm form,
                                                       road::Quantity quantity) {
  // The formula guard is stripped and blanks are trimmed before any form-specific handling.
  std::string_view number = road::trimmedBlanks(road::withoutFormulaGuard(cell.text));
  // For the Percent form "-2%" becomes "-2" and reads -2. In the other forms the '%' stays and the
  // read is refused.
  if (form == NumberForm::Percent && !number.empty() && number.back() == '%') {
    number.remove_suffix(1);
  }
  if (form == NumberForm::Ratio) {
    // "1:1.5" and its full-width colon, as design tables write a slope.
    for (const std::string_view prefix : {"1:", "1：", "1 : "}) {
      if (number.substr(0, prefix.size()) == prefix) number.remove_prefix(prefix.size());
    }
  }
  const road::NumberReading parsed = road::readNumber(number);
  // An empty reading gives none rather than a refusal; only an unreadable one is refused.
  if (parsed.status == road::NumberStatus::Empty) return std::optional<double>();
  if (!parsed.ok()) return refusedCell(cell, quantity);
  return std::optional<double>(parsed.value);
}

road::ReadResult<double> numberOrNaN(const Cell& cell, NumberForm form, road::Quantity quantity) {
  auto read = optionalNumber(cell, form, quantity);
  if (!read.ok()) return read.error();
  // A blank cell becomes quiet NaN; a refused cell still returns its error.
  return read.value().value_or(std::numeric_limits<double>::quiet_NaN());
}

road::ReadResult<ChainageCell> chainageCell(const Cell& cell) {
  std::string_view text = road::trimmedBlanks(road::withoutFormulaGuard(cell.text));
  road::ChainSide side = road::ChainSide::Ahead;
  // The last colon splits off the side. "K1+234.56:back" gives Back and "K1+234.56". Any other
  // word after the colon, an empty one included, is refused. Without a colon the side stays Ahead.
  if (const std::size_t colon = text.rfind(':'); colon != std::string_view::npos) {
    const std::string_view sideName = text.substr(colon + 1);
    if (sideName == "back") {
      side = road::ChainSide::Back;
    } else if (sideName != "ahead") {
      return refusedCell(cell, road::Quantity::Chainage);
    }
    text = text.substr(0, colon);
  }
  // What is left is read as a chainage, so both plain numbers and K-notation reach readChainage.
  const road::NumberReading number = road::readChainage(text);
  if (!number.ok()) {
    return refusedCell(cell, road::Quantity::Chainage);
  }
  return ChainageCell{number.value, side};
}

// Names the header's row with column 0, since no cell is at fault.
road::ReadError noRowsBelow(int headerFileRow) {
  return road::ReadError{"no rows below the header in row " + std::to_string(headerFileRow),
                         headerFileRow, 0, road::ReadProblem::NoRows};
}

}  // namespace curvestake::sectionfiles::detail
