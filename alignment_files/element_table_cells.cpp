#include "alignment_files/element_table_cells.h"

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "alignment/alignment.h"
#include "alignment_files/angle_cell.h"
#include "alignment_files/table_reading.h"
#include "road_text/number_reading.h"
#include "road_text/quoted_text.h"

namespace curvestake::road {
namespace {

enum class Field {
  Name,
  Chainage,
  X,
  Y,
  Azimuth,
  AzimuthDms,
  Length,
  RadiusStart,
  RadiusEnd,
  Turn,
  A
};
constexpr std::size_t kFieldCount = 11;

// Written as normalizedHeader leaves them: lower case, without spaces, '_', '-' or a unit.
constexpr std::pair<Field, std::string_view> kSynonyms[] = {
    {Field::Name, "name"},
    {Field::Name, "线元"},
    {Field::Name, "名称"},
    {Field::Name, "线元名称"},
    {Field::Name, "线元名"},
    {Field::Name, "线元号"},
    {Field::Chainage, "chainage"},
    {Field::Chainage, "startchainage"},
    {Field::Chainage, "起点桩号"},
    {Field::Chainage, "起点里程"},
    {Field::Chainage, "桩号"},
    {Field::X, "x"},
    {Field::X, "起点x"},
    {Field::X, "起点x坐标"},
    {Field::Y, "y"},
    {Field::Y, "起点y"},
    {Field::Y, "起点y坐标"},
    {Field::Azimuth, "azimuth"},
    {Field::Azimuth, "起点方位角"},
    {Field::Azimuth, "方位角"},
    {Field::AzimuthDms, "azimuthdms"},
    {Field::Length, "length"},
    {Field::Length, "长度"},
    {Field::Length, "线元长度"},
    {Field::Length, "长度l"},
    {Field::RadiusStart, "radiusstart"},
    {Field::RadiusStart, "起点半径"},
    {Field::RadiusStart, "r1"},
    {Field::RadiusStart, "起点半径r1"},
    {Field::RadiusEnd, "radiusend"},
    {Field::RadiusEnd, "终点半径"},
    {Field::RadiusEnd, "r2"},
    {Field::RadiusEnd, "终点半径r2"},
    {Field::Turn, "turn"},
    {Field::Turn, "转向"},
    {Field::Turn, "偏向"},
    {Field::A, "a"},
    {Field::A, "参数"},
    {Field::A, "参数a"},
    {Field::A, "a值"},
};

// The names the engine and messages use for each field.
constexpr TableColumns<Field, kFieldCount> kColumns{
    kSynonyms,
    {"name", "chainage", "x", "y", "azimuth", "azimuth_dms", "length", "radius_start", "radius_end",
     "turn", "a"}};

using Header = TableHeader<Field, kFieldCount>;
using Cells = RowCells<Field, kFieldCount>;

std::string_view nameOf(Field field) { return kColumns.names[static_cast<std::size_t>(field)]; }

// A header in brackets names the packed form ("方位角(度.分秒)"), which normalizedHeader would take
// for a unit: the reason this reader places its columns itself.
std::optional<Field> fieldOf(std::string_view text) {
  if (text.find("度.分秒") != std::string_view::npos ||
      text.find("度分秒") != std::string_view::npos) {
    return Field::AzimuthDms;
  }
  return fieldOfHeader<Field>(text, kSynonyms);
}

// The columns a row names. With `refuseRepeats` a field named twice refuses the table, naming
// both columns; without, the first counts.
Header elementHeaderOf(const TableRow& row, bool refuseRepeats) {
  Header header;
  header.row = row.number;
  header.texts = row.cells;
  for (std::size_t c = 0; c < row.cells.size(); ++c) {
    const auto field = fieldOf(row.cells[c]);
    if (!field) continue;
    auto& slot = header[*field];
    if (slot && refuseRepeats) {
      ReadError error =
          cellError(row.number, c, "", header.texts,
                    "a second " + std::string(nameOf(*field)) + " column; column " +
                        columnLetters(static_cast<int>(*slot) + 1) + " is one already");
      error.problem = ReadProblem::RepeatedColumn;
      error.number = static_cast<long long>(*slot) + 1;
      throw TableFault{std::move(error)};
    }
    if (!slot) slot = c;
  }
  return header;
}

bool namesElements(const Header& header) {
  return header[Field::Length] && (header[Field::RadiusStart] || header[Field::RadiusEnd]);
}

// A row of data, not of titles: it holds two numbers or more.
bool holdsNumbers(const TableRow& row) {
  int numbers = 0;
  for (const std::string& cell : row.cells)
    if (readNumber(cell).ok()) ++numbers;
  return numbers >= 2;
}

// The header row, looked for above the first row of data; the cursor is left after it.
std::optional<TableRow> headerRowOf(TableRows& rows, bool& anyRow) {
  anyRow = false;
  TableRow row;
  while (rows.nextFilled(row)) {
    anyRow = true;
    if (namesElements(elementHeaderOf(row, false))) return row;
    if (holdsNumbers(row)) return std::nullopt;
  }
  return std::nullopt;
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

std::string lowerCase(std::string_view text) {
  std::string lower;
  for (char c : trimmedBlanks(text))
    lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return lower;
}

bool isInfinityWord(std::string_view text) {
  const std::string lower = lowerCase(text);
  return lower == "inf" || lower == "+inf" || lower == "infinity" || lower == "∞" ||
         lower == "+∞" || lower == "无穷" || lower == "无穷大";
}

}  // namespace

NumberReading readElementRadius(std::string_view text) {
  if (isInfinityWord(text)) return {NumberStatus::Number, kInfinity};
  return readNumber(text);
}

std::optional<Turn> readTurn(std::string_view text) {
  const std::string lower = lowerCase(text);
  if (lower.empty()) return Turn::None;
  for (std::string_view left : {"left", "l", "左", "左偏", "左转"})
    if (lower == left) return Turn::Left;
  for (std::string_view right : {"right", "r", "右", "右偏", "右转"})
    if (lower == right) return Turn::Right;
  return std::nullopt;
}

namespace {

// A value that may be left blank: none when it is.
std::optional<double> optionalValue(const Cells& cells, Field field, ValueReader read,
                                    std::string_view expected) {
  if (!cells.has(field) || trimmedBlanks(cells.text(field)).empty()) return std::nullopt;
  return cells.value(field, read, expected);
}

ElementRow readElement(Cells& cells, const Header& header) {
  ElementRow element;
  element.name = cells.name(Field::Name);
  element.chainage = optionalValue(cells, Field::Chainage, readChainage, kChainageExpected);
  element.x = optionalValue(cells, Field::X, readNumber, kNumberExpected);
  element.y = optionalValue(cells, Field::Y, readNumber, kNumberExpected);
  element.azimuth =
      header[Field::AzimuthDms]
          ? optionalValue(cells, Field::AzimuthDms, readPackedDms, "a number in the form ddd.mmss")
          : optionalValue(cells, Field::Azimuth, readAzimuth, "a number or an angle");
  element.length = cells.number(Field::Length);
  constexpr std::string_view kRadius = "a radius (a number; blank, 0, inf or ∞ for a straight end)";
  element.radiusStart = optionalValue(cells, Field::RadiusStart, readElementRadius, kRadius);
  element.radiusEnd = optionalValue(cells, Field::RadiusEnd, readElementRadius, kRadius);
  const std::string_view turnText = cells.text(Field::Turn);
  const auto turn = readTurn(turnText);
  if (!turn)
    cells.refuse(Field::Turn, inQuotes(turnText) + " is no turn: left or right (L, R, 左, 右)",
                 ReadProblem::NotAQuantity, Quantity::Turn);
  element.turn = *turn;
  element.a = optionalValue(cells, Field::A, readNumber, kNumberExpected);
  return element;
}

void checkColumns(const Header& header) {
  auto missing = [&](std::string_view what) {
    ReadError error = rowError(header.row, "the header has no " + std::string(what) + " column");
    error.problem = ReadProblem::MissingColumn;
    error.detail = headerWordOf(what);
    throw TableFault{std::move(error)};
  };
  if (!header[Field::Chainage]) missing("chainage (起点桩号)");
  if (!header[Field::X]) missing("x (起点X)");
  if (!header[Field::Y]) missing("y (起点Y)");
  if (header[Field::Azimuth] && header[Field::AzimuthDms]) {
    ReadError error = cellError(header.row, *header[Field::AzimuthDms], "", header.texts,
                                "a packed azimuth beside the azimuth column " +
                                    columnLetters(static_cast<int>(*header[Field::Azimuth]) + 1) +
                                    "; keep one of them");
    error.problem = ReadProblem::TwoForms;
    error.number = static_cast<long long>(*header[Field::Azimuth]) + 1;
    throw TableFault{std::move(error)};
  }
  if (!header[Field::Azimuth] && !header[Field::AzimuthDms]) missing("azimuth (起点方位角)");
  if (!header[Field::Turn]) missing("turn (转向)");
}

std::optional<Field> fieldNamed(std::string_view name, const Header& header) {
  if (name == "azimuth" && header[Field::AzimuthDms]) return Field::AzimuthDms;
  for (std::size_t f = 0; f < kFieldCount; ++f)
    if (kColumns.names[f] == name) return static_cast<Field>(f);
  return std::nullopt;
}

// The element method's refusal, at the table's row and column: its message starts with the
// element's row in the element list ("row 3 (HY1): "), which the table's row and column replace.
ReadError engineError(const ElementTableError& error, const ElementTable& table,
                      std::span<const int> sheetRows, const Header& header) {
  const std::string& name = table.rows[error.row].name;
  const std::string prefix =
      "row " + std::to_string(error.row + 1) + (name.empty() ? "" : " (" + name + ")") + ": ";
  const std::string what =
      error.message.starts_with(prefix) ? error.message.substr(prefix.size()) : error.message;
  const int row = sheetRows[error.row];
  const auto field = fieldNamed(error.field, header);
  ReadError read;
  if (field && header[*field]) {
    read = cellError(row, *header[*field], name, header.texts, what);
  } else {
    std::string message = "row " + std::to_string(row);
    if (!name.empty()) message += ", element " + inQuotes(name);
    read = ReadError{message + ": " + what, row, 0};
    read.point = name;
  }
  read.problem = ReadProblem::ElementTable;
  read.element = error;
  return read;
}

}  // namespace

bool isElementTable(TableRows rows) {
  bool anyRow = false;
  return headerRowOf(rows, anyRow).has_value();
}

ElementTableCells elementTableFromRows(TableRows rows) {
  bool anyRow = false;
  const auto headerRow = headerRowOf(rows, anyRow);
  if (!anyRow) throw TableFault{ReadError{"the file holds no table", 0, 0, ReadProblem::NoTable}};
  if (!headerRow) {
    throw TableFault{
        fileRefusal("no header row with length and radius columns (长度, 起点半径) was found", 0,
                    ReadProblem::NoHeader, "长度, 起点半径")};
  }
  const Header header = elementHeaderOf(*headerRow, true);
  checkColumns(header);

  ElementTableCells read;
  read.table.rows.reserve(rows.rowsLeftAtMost());
  for (TableRow row; rows.nextFilled(row);) {
    Cells cells(row, header, kColumns);
    read.table.rows.push_back(readElement(cells, header));
    read.sheetRows.push_back(row.number);
  }
  if (read.table.rows.empty()) {
    throw TableFault{
        fileRefusal("no elements below the header in row " + std::to_string(header.row), header.row,
                    ReadProblem::NoRows)};
  }
  const auto built = Alignment::build(read.table);
  if (const auto* error = std::get_if<ElementTableError>(&built))
    throw TableFault{engineError(*error, read.table, read.sheetRows, header)};
  return read;
}

}  // namespace curvestake::road
