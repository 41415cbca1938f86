#include "alignment_files/table_reading.h"

#include "alignment_files/cell_text.h"
#include "road_text/quoted_text.h"

namespace curvestake::road {

ReadError cellError(int row, std::size_t column, std::string_view point,
                    std::span<const std::string> headerTexts, const std::string& what) {
  std::string message = "row " + std::to_string(row);
  if (!point.empty()) message += ", point " + inQuotes(point);
  message += ", column " + columnLetters(static_cast<int>(column) + 1);
  if (column < headerTexts.size()) message += " (" + inQuotes(headerTexts[column]) + ")";
  message += ": " + what;
  ReadError error{std::move(message), row, static_cast<int>(column) + 1};
  error.point = std::string(point);
  if (column < headerTexts.size()) error.header = headerTexts[column];
  return error;
}

std::string headerWordOf(std::string_view nameWithWords) {
  const std::size_t open = nameWithWords.find(" (");
  if (open == std::string_view::npos || !nameWithWords.ends_with(')')) {
    return std::string(nameWithWords);
  }
  return std::string(nameWithWords.substr(open + 2, nameWithWords.size() - open - 3));
}

ReadError rowError(int row, const std::string& what) {
  return ReadError{"row " + std::to_string(row) + ": " + what, row, 0};
}

void refuseCell(const CellPlace& place, const std::string& what) {
  throw TableFault{
      cellError(place.row->number, place.column.value_or(0), place.point, place.headerTexts, what)};
}

void refuseCell(const CellPlace& place, const std::string& what, ReadProblem problem,
                Quantity quantity, long long number) {
  ReadError error =
      cellError(place.row->number, place.column.value_or(0), place.point, place.headerTexts, what);
  error.problem = problem;
  error.quantity = quantity;
  error.number = number;
  if (place.column && *place.column < place.row->cells.size()) {
    error.cell = place.row->cells[*place.column];
  }
  throw TableFault{std::move(error)};
}

namespace {

// refuseCell for a fault a front end words itself.
[[noreturn]] void refuseCell(const CellPlace& place, const std::string& what, ReadProblem problem,
                             std::string_view cell) {
  ReadError error =
      cellError(place.row->number, place.column.value_or(0), place.point, place.headerTexts, what);
  error.problem = problem;
  error.cell = std::string(cell);
  throw TableFault{std::move(error)};
}

}  // namespace

std::string_view cellText(const CellPlace& place) {
  const std::vector<std::string>& cells = place.row->cells;
  if (!place.column || *place.column >= cells.size()) return {};
  if (place.row->holdsErrorValue(*place.column)) {
    refuseCell(place, "the cell holds the error value " + cells[*place.column] + ", not a value",
               ReadProblem::ErrorValue, cells[*place.column]);
  }
  return withoutFormulaGuard(cells[*place.column]);
}

std::string nameCell(const CellPlace& place) {
  const std::string_view text = cellText(place);
  if (const auto control = firstControlCharacter(text)) {
    ReadError error =
        cellError(place.row->number, place.column.value_or(0), place.point, place.headerTexts,
                  inQuotes(text) + " holds the control character " +
                      controlCharacterName(*control) + ", which no output file can carry");
    error.problem = ReadProblem::ControlCharacter;
    error.cell = std::string(text);
    error.number = static_cast<long long>(*control);
    throw TableFault{std::move(error)};
  }
  return std::string(text);
}

double valueCell(const CellPlace& place, ValueReader read, std::string_view expected,
                 std::optional<double> ifEmpty) {
  const std::string_view text = cellText(place);
  const NumberReading number = read(text);
  switch (number.status) {
    case NumberStatus::Number:
      return number.value;
    case NumberStatus::Empty:
      if (ifEmpty) return *ifEmpty;
      refuseCell(place, "no " + std::string(place.fieldName) + " value", ReadProblem::Empty, text);
    case NumberStatus::NotANumber:
      refuseCell(place, inQuotes(text) + " is not " + std::string(expected),
                 ReadProblem::NotANumber, text);
    case NumberStatus::NotFinite:
      refuseCell(place, inQuotes(text) + " is not a finite number", ReadProblem::NotFinite, text);
    case NumberStatus::OutOfRange:
      refuseCell(place, inQuotes(text) + " is beyond the range of numbers", ReadProblem::OutOfRange,
                 text);
  }
  refuseCell(place, inQuotes(text) + " is unreadable");
}

}  // namespace curvestake::road
