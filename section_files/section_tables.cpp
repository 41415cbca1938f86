/*
 * Reads the design-template, superelevation, side-slope and ground tables from files into rows,
 * each row tagged with its spreadsheet row number. Each public reader loads cells with tableCells
 * and finds the header from a synonym list with findHeader. It then lets readRows walk the rows
 * under the header, calling a per-table lambda that fills one row through cellOf. The first
 * refusal anywhere ends the read. readGroundSectionsFile tries the cross-section book first and
 * falls back to the table of points, rewording the refusal when neither header is found.
 */
#include "section_files/section_tables.h"

#include <array>
#include <string_view>
#include <utility>

#include "section_files/ground_book.h"
#include "section_files/section_cells.h"

namespace curvestake::sectionfiles {

namespace {

using detail::Cell;
using detail::NumberForm;
using road::ReadError;
using road::ReadResult;

// The rows under the header, each handed to `readRow` with a way to reach its cells; no rows is
// refused naming the header's row.
template <typename Row, typename Header, typename ReadRow>
ReadResult<TableRows<Row>> readRows(const detail::CellRows& cells, const Header& header,
                                    ReadRow readRow) {
  // Rows are collected in file order, and fileRows stays parallel to rows.
  TableRows<Row> table;
  for (std::size_t r = header.index + 1; r < cells.size(); ++r) {
    const road::TableRow& fileRow = cells[r];
    if (fileRow.empty()) continue;
    // Error values in any header column are refused before the row is read, even in columns the
    // lambda keeps as text, such as side or code.
    if (auto error = detail::errorValueIn(fileRow, header.column, header.texts)) {
      return std::move(*error);
    }
    // A field the header lacks gets the row's length as its column and empty text, so optional
    // columns such as Rotates read as blank.
    const auto cellOf = [&](auto field) {
      const std::optional<std::size_t> column = header[field];
      const bool inRow = column && *column < fileRow.cells.size();
      return Cell{fileRow.number, column.value_or(fileRow.cells.size()), header.texts,
                  inRow ? std::string_view(fileRow.cells[*column]) : std::string_view()};
    };
    Row row;
    // The row's spreadsheet number is passed so lambdas can store it as sourceRow.
    if (std::optional<ReadError> error = readRow(row, cellOf, fileRow.number)) {
      return std::move(*error);
    }
    table.rows.push_back(std::move(row));
    table.fileRows.push_back(fileRow.number);
  }
  // No non-empty row under the header is refused, naming the header's row.
  if (table.rows.empty()) return detail::noRowsBelow(header.fileRow);
  return table;
}

// Reads a number cell into `out`; the refusal, if any, into `error`.
template <typename T>
bool take(ReadResult<T> read, T& out, std::optional<ReadError>& error) {
  if (!read.ok()) {
    error = read.error();
    return false;
  }
  // Moving the value out avoids copying optional values and chainage cells.
  out = std::move(read).value();
  return true;
}

// Enumerator order indexes Header::column, so the N passed to findHeader must equal the number of
// enumerators: 6 here, and 5, 9 and 3 for the tables below.
enum class TemplateField { Side, Code, Width, Slope, Rotates, Widens };
constexpr std::pair<TemplateField, std::string_view> kTemplateSynonyms[] = {
    {TemplateField::Side, "side"},        {TemplateField::Side, "侧"},
    {TemplateField::Side, "侧别"},        {TemplateField::Side, "位置"},
    {TemplateField::Code, "code"},        {TemplateField::Code, "name"},
    {TemplateField::Code, "名称"},        {TemplateField::Code, "代码"},
    {TemplateField::Code, "编码"},        {TemplateField::Width, "width"},
    {TemplateField::Width, "宽度"},       {TemplateField::Width, "宽"},
    {TemplateField::Slope, "slope"},      {TemplateField::Slope, "横坡"},
    {TemplateField::Slope, "坡度"},       {TemplateField::Rotates, "rotates"},
    {TemplateField::Rotates, "是否旋转"}, {TemplateField::Rotates, "旋转"},
    {TemplateField::Widens, "widens"},    {TemplateField::Widens, "是否加宽"},
    {TemplateField::Widens, "加宽"},
};
// A header row must name all four of these fields. Rotates and widens may be missing and then read
// as empty text.
constexpr std::array kTemplateRequired = {TemplateField::Side, TemplateField::Code,
                                          TemplateField::Width, TemplateField::Slope};

enum class SuperelevationField { Chainage, Left, Right, LeftWidening, RightWidening };
constexpr std::pair<SuperelevationField, std::string_view> kSuperelevationSynonyms[] = {
    {SuperelevationField::Chainage, "chainage"},
    {SuperelevationField::Chainage, "station"},
    {SuperelevationField::Chainage, "桩号"},
    {SuperelevationField::Chainage, "里程"},
    {SuperelevationField::Chainage, "里程桩号"},
    {SuperelevationField::Left, "left"},
    {SuperelevationField::Left, "左横坡"},
    {SuperelevationField::Left, "左侧横坡"},
    {SuperelevationField::Left, "左幅横坡"},
    {SuperelevationField::Left, "左超高"},
    {SuperelevationField::Right, "right"},
    {SuperelevationField::Right, "右横坡"},
    {SuperelevationField::Right, "右侧横坡"},
    {SuperelevationField::Right, "右幅横坡"},
    {SuperelevationField::Right, "右超高"},
    {SuperelevationField::LeftWidening, "leftwidening"},
    {SuperelevationField::LeftWidening, "左加宽"},
    {SuperelevationField::LeftWidening, "左侧加宽"},
    {SuperelevationField::RightWidening, "rightwidening"},
    {SuperelevationField::RightWidening, "右加宽"},
    {SuperelevationField::RightWidening, "右侧加宽"},
};
constexpr std::array kSuperelevationRequired = {
    SuperelevationField::Chainage, SuperelevationField::Left, SuperelevationField::Right};

enum class SlopeField { Side, Kind, Ratio, Height, Berm, Width, Depth, Inner, Outer };
constexpr std::pair<SlopeField, std::string_view> kSlopeSynonyms[] = {
    {SlopeField::Side, "side"},       {SlopeField::Side, "侧"},
    {SlopeField::Side, "侧别"},       {SlopeField::Kind, "kind"},
    {SlopeField::Kind, "类型"},       {SlopeField::Kind, "填挖"},
    {SlopeField::Ratio, "ratio"},     {SlopeField::Ratio, "坡率"},
    {SlopeField::Ratio, "边坡坡率"},  {SlopeField::Height, "height"},
    {SlopeField::Height, "每级高度"}, {SlopeField::Height, "高度"},
    {SlopeField::Height, "坡高"},     {SlopeField::Berm, "berm"},
    {SlopeField::Berm, "平台宽"},     {SlopeField::Berm, "平台宽度"},
    {SlopeField::Berm, "碎落台宽"},   {SlopeField::Width, "width"},
    {SlopeField::Width, "沟底宽"},    {SlopeField::Depth, "depth"},
    {SlopeField::Depth, "沟深"},      {SlopeField::Inner, "inner"},
    {SlopeField::Inner, "内侧坡率"},  {SlopeField::Outer, "outer"},
    {SlopeField::Outer, "外侧坡率"},
};
constexpr std::array kSlopeRequired = {SlopeField::Side, SlopeField::Kind, SlopeField::Ratio};

enum class GroundField { Chainage, Offset, Elevation };
// 平距 names the offset here. isBookHeader leaves 平距 out of its marks so that such a points table is
// not taken for a book.
constexpr std::pair<GroundField, std::string_view> kGroundSynonyms[] = {
    {GroundField::Chainage, "chainage"}, {GroundField::Chainage, "station"},
    {GroundField::Chainage, "桩号"},     {GroundField::Chainage, "里程"},
    {GroundField::Offset, "offset"},     {GroundField::Offset, "偏距"},
    {GroundField::Offset, "距中桩"},     {GroundField::Offset, "距中桩距离"},
    {GroundField::Offset, "平距"},       {GroundField::Elevation, "elevation"},
    {GroundField::Elevation, "高程"},    {GroundField::Elevation, "地面高程"},
    {GroundField::Elevation, "z"},
};
constexpr std::array kGroundRequired = {GroundField::Chainage, GroundField::Offset,
                                        GroundField::Elevation};

}  // namespace

ReadResult<TableRows<road::TemplateRow>> readTemplateFile(const std::string& path) {
  const auto cells = detail::tableCells(path);
  if (!cells.ok()) return cells.error();
  const auto header =
      detail::findHeader<TemplateField, 6>(cells.value(), kTemplateSynonyms, kTemplateRequired,
                                           "side, code, width and slope (侧, 名称, 宽度, 横坡)");
  if (!header.ok()) return header.error();
  return readRows<road::TemplateRow>(
      cells.value(), header.value(),
      [](road::TemplateRow& row, auto cellOf, int fileRow) -> std::optional<ReadError> {
        std::optional<ReadError> error;
        // Side, code, rotates and widens are kept as raw text and are not checked here.
        row.side = std::string(cellOf(TemplateField::Side).text);
        row.code = std::string(cellOf(TemplateField::Code).text);
        row.rotates = std::string(cellOf(TemplateField::Rotates).text);
        row.widens = std::string(cellOf(TemplateField::Widens).text);
        row.sourceRow = fileRow;
        // Width is a plain number and slope may end in '%'. Blank cells become NaN rather than
        // refusals.
        if (!take(detail::numberOrNaN(cellOf(TemplateField::Width), NumberForm::Plain,
                                      road::Quantity::Width),
                  row.width, error) ||
            !take(detail::numberOrNaN(cellOf(TemplateField::Slope), NumberForm::Percent,
                                      road::Quantity::Slope),
                  row.slopePercent, error)) {
          return error;
        }
        return std::nullopt;
      });
}

ReadResult<TableRows<roadjob::SuperelevationInputRow>> readSuperelevationFile(
    const std::string& path) {
  const auto cells = detail::tableCells(path);
  if (!cells.ok()) return cells.error();
  const auto header = detail::findHeader<SuperelevationField, 5>(
      cells.value(), kSuperelevationSynonyms, kSuperelevationRequired,
      "chainage, left and right (桩号, 左横坡, 右横坡)");
  if (!header.ok()) return header.error();
  return readRows<roadjob::SuperelevationInputRow>(
      cells.value(), header.value(),
      [](roadjob::SuperelevationInputRow& input, auto cellOf,
         int fileRow) -> std::optional<ReadError> {
        std::optional<ReadError> error;
        road::SuperelevationRow& row = input.row;
        row.sourceRow = fileRow;
        // The chainage is read into a local first, so its value and side reach the row only after
        // every cell has read.
        detail::ChainageCell chainage{};
        std::optional<double> leftWidening, rightWidening;
        // Reading stops at the first refused cell, in the order chainage, left, right, left
        // widening, right widening.
        if (!take(detail::chainageCell(cellOf(SuperelevationField::Chainage)), chainage, error) ||
            !take(detail::numberOrNaN(cellOf(SuperelevationField::Left), NumberForm::Percent,
                                      road::Quantity::Slope),
                  row.leftPercent, error) ||
            !take(detail::numberOrNaN(cellOf(SuperelevationField::Right), NumberForm::Percent,
                                      road::Quantity::Slope),
                  row.rightPercent, error) ||
            !take(detail::optionalNumber(cellOf(SuperelevationField::LeftWidening),
                                         NumberForm::Plain, road::Quantity::Widening),
                  leftWidening, error) ||
            !take(detail::optionalNumber(cellOf(SuperelevationField::RightWidening),
                                         NumberForm::Plain, road::Quantity::Widening),
                  rightWidening, error)) {
          return error;
        }
        // The row is assigned only after every read has succeeded.
        row.chainage = chainage.chainage;
        input.side = chainage.side;
        // A blank widening cell, or a missing widening column, becomes 0.
        row.leftWidening = leftWidening.value_or(0);
        row.rightWidening = rightWidening.value_or(0);
        return std::nullopt;
      });
}

ReadResult<TableRows<earthwork::SlopeTableRow>> readSideSlopesFile(const std::string& path) {
  const auto cells = detail::tableCells(path);
  if (!cells.ok()) return cells.error();
  const auto header = detail::findHeader<SlopeField, 9>(
      cells.value(), kSlopeSynonyms, kSlopeRequired, "side, kind and ratio (侧, 类型, 坡率)");
  if (!header.ok()) return header.error();
  return readRows<earthwork::SlopeTableRow>(
      cells.value(), header.value(),
      [](earthwork::SlopeTableRow& row, auto cellOf, int) -> std::optional<ReadError> {
        std::optional<ReadError> error;
        row.side = std::string(cellOf(SlopeField::Side).text);
        row.kind = std::string(cellOf(SlopeField::Kind).text);
        // The ratio and the inner and outer ratios all accept "1:m" or a bare m, and a blank cell
        // stays none.
        const std::pair<SlopeField, std::optional<double>*> ratios[] = {
            {SlopeField::Ratio, &row.ratio},
            {SlopeField::Inner, &row.inner},
            {SlopeField::Outer, &row.outer}};
        // Cells are read in the order ratio, inner, outer, so the first refused one in that order
        // is reported.
        for (const auto& [field, out] : ratios) {
          if (!take(detail::optionalNumber(cellOf(field), NumberForm::Ratio,
                                           road::Quantity::SlopeRatio),
                    *out, error)) {
            return error;
          }
        }
        // Height, berm, width and depth are plain lengths; blanks stay none.
        const std::pair<SlopeField, std::optional<double>*> lengths[] = {
            {SlopeField::Height, &row.height},
            {SlopeField::Berm, &row.berm},
            {SlopeField::Width, &row.width},
            {SlopeField::Depth, &row.depth}};
        for (const auto& [field, out] : lengths) {
          if (!take(
                  detail::optionalNumber(cellOf(field), NumberForm::Plain, road::Quantity::Length),
                  *out, error)) {
            return error;
          }
        }
        return std::nullopt;
      });
}

namespace {

// Shared by readGroundFile and the fallback in readGroundSectionsFile, so both read a table of
// points the same way.
ReadResult<TableRows<roadjob::GroundInputRow>> readGroundPoints(const detail::CellRows& cells) {
  const auto header = detail::findHeader<GroundField, 3>(
      cells, kGroundSynonyms, kGroundRequired, "chainage, offset and elevation (桩号, 偏距, 高程)");
  if (!header.ok()) return header.error();
  return readRows<roadjob::GroundInputRow>(
      cells, header.value(),
      [](roadjob::GroundInputRow& input, auto cellOf, int) -> std::optional<ReadError> {
        std::optional<ReadError> error;
        detail::ChainageCell chainage{};
        // Chainage, offset and elevation are read in that order, and blank offsets or elevations
        // become NaN.
        if (!take(detail::chainageCell(cellOf(GroundField::Chainage)), chainage, error) ||
            !take(detail::numberOrNaN(cellOf(GroundField::Offset), NumberForm::Plain,
                                      road::Quantity::Offset),
                  input.row.offset, error) ||
            !take(detail::numberOrNaN(cellOf(GroundField::Elevation), NumberForm::Plain,
                                      road::Quantity::Elevation),
                  input.row.elevation, error)) {
          return error;
        }
        input.row.chainage = chainage.chainage;
        input.side = chainage.side;
        return std::nullopt;
      });
}

}  // namespace

ReadResult<TableRows<roadjob::GroundInputRow>> readGroundFile(const std::string& path) {
  const auto cells = detail::tableCells(path);
  if (!cells.ok()) return cells.error();
  return readGroundPoints(cells.value());
}

ReadResult<GroundFile> readGroundSectionsFile(const std::string& path) {
  const auto cells = detail::tableCells(path);
  if (!cells.ok()) return cells.error();
  // The book is tried first; none from readGroundBook means the cells hold no book header.
  if (auto book = readGroundBook(cells.value())) {
    // A book header with a refused row returns that refusal with no fallback to the table of
    // points.
    if (!book->ok()) return book->error();
    GroundBookFile& read = book->value();
    return GroundFile{std::move(read.book), std::move(read.fileRows)};
  }
  auto points = readGroundPoints(cells.value());
  if (!points.ok()) {
    ReadError error = points.error();
    // A refusal with row 0 names no row. Errors from rows under a header carry those rows'
    // numbers, so row 0 here is taken to mean that no header of either kind was found.
    if (error.row == 0) {  // no header of either kind
      error.message =
          "no header row with chainage, offset and elevation (桩号, 偏距, 高程) "
          "columns, nor a cross-section book's chainage and sides (桩号, 左侧, 右侧), "
          "was found";
      error.problem = road::ReadProblem::NoHeader;
      // The detail lists both sets of header words, for either table.
      error.detail = "桩号, 偏距, 高程 或 桩号, 左侧, 右侧";
    }
    return error;
  }
  TableRows<roadjob::GroundInputRow>& table = points.value();
  return GroundFile{std::move(table.rows), std::move(table.fileRows)};
}

}  // namespace curvestake::sectionfiles
