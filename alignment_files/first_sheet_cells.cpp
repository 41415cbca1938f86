#include "alignment_files/first_sheet_cells.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "core/utf.h"
#include "road_text/number_reading.h"
#include "road_text/number_writing.h"
#include "xls/workbook.h"

namespace curvestake::road {
namespace {

constexpr int kSheetColumns = 256;  // Excel 97-2003: columns A to IV

std::string cellText(const xls::CellValue& value) {
  if (const auto* number = std::get_if<double>(&value)) return shortestText(*number);
  if (const auto* text = std::get_if<std::u16string>(&value)) {
    std::string utf8 = toUtf8(*text);
    const auto first = utf8.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return utf8.substr(first, utf8.find_last_not_of(" \t") - first + 1);
  }
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "TRUE" : "FALSE";
  return {};
}

// A number shown as a percentage as the sheet shows it: −0.02 as "-2%". The decimal point of
// the number's shortest text moves two places, so that the digits typed come back exactly
// (0.07 · 100 would give 7.000000000000001).
std::string percentText(double number) {
  std::string text = shortestText(number);
  std::string sign;
  if (!text.empty() && text[0] == '-') {
    sign = "-";
    text.erase(0, 1);
  }
  int exponent = 2;
  if (const auto e = text.find_first_of("eE"); e != std::string::npos) {
    exponent += std::stoi(text.substr(e + 1));
    text.erase(e);
  }
  auto point = text.find('.');
  if (point == std::string::npos) point = text.size();
  std::string digits = text.substr(0, point) + (point < text.size() ? text.substr(point + 1) : "");
  long at = static_cast<long>(point) + exponent;  // the new point's place among the digits
  if (at <= 0) {
    digits.insert(0, static_cast<std::size_t>(1 - at), '0');
    at = 1;
  }
  if (at > static_cast<long>(digits.size())) digits.append(at - digits.size(), '0');
  std::string whole = digits.substr(0, static_cast<std::size_t>(at));
  std::string fraction = digits.substr(static_cast<std::size_t>(at));
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  return sign + whole + (fraction.empty() ? "" : "." + fraction) + "%";
}

}  // namespace

ReadResult<SheetCells> firstSheetCells(std::span<const std::uint8_t> fileBytes) {
  try {
    xls::Workbook book = xls::Workbook::fromBytes(fileBytes);
    if (book.sheetCount() == 0)
      return ReadError{"the workbook has no sheet", 0, 0, ReadProblem::NoSheet};
    xls::Sheet sheet = book.sheetAt(0);
    const std::vector<xls::SheetErrorCell> errors = sheet.errorCells();
    int lastRow = sheet.lastUsedRow(1, kSheetColumns);
    if (!errors.empty()) lastRow = std::max(lastRow, errors.back().row);
    SheetCells cells;
    CellRows& rows = cells.rows;
    rows.resize(static_cast<std::size_t>(lastRow));
    for (int r = 1; r <= lastRow; ++r) {
      std::vector<std::string>& row = rows[static_cast<std::size_t>(r - 1)];
      for (int c = 1; c <= kSheetColumns; ++c) {
        const xls::CellValue value = sheet.value(r, c);
        std::string text = std::holds_alternative<double>(value) && sheet.showsPercent(r, c)
                               ? percentText(std::get<double>(value))
                               : cellText(value);
        if (text.empty()) continue;
        row.resize(static_cast<std::size_t>(c));
        row.back() = std::move(text);
      }
    }
    for (const xls::SheetErrorCell& error : errors) {
      auto& row = rows[static_cast<std::size_t>(error.row - 1)];
      const auto column = static_cast<std::size_t>(error.column - 1);
      if (row.size() <= column) row.resize(column + 1);
      row[column] = error.text;
      cells.errorValues.push_back(
          {static_cast<std::size_t>(error.row - 1), column, std::string(error.text)});
    }
    return cells;
  } catch (const std::exception& e) {
    return ReadError{std::string("the workbook could not be read: ") + e.what(), 0, 0,
                     ReadProblem::Unreadable};
  }
}

}  // namespace curvestake::road
