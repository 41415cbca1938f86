#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A dated block appended to a named sheet of the stake workbook: title, parameter cells, a
// heading row with column widths and rows of data, with the sheet's next-row cell moved below
// it. Every computation that keeps a record in the workbook writes one.
namespace curvestake {

// The local date and time of a block's title, in fixed forms whatever the user's settings.
struct ExportTimestamp {
  std::u16string date;  // MM-dd-yyyy
  std::u16string time;  // HH:mm:ss, hours 00 to 23
};

// Now, on the local clock; date and time come from one reading, so they always agree.
ExportTimestamp currentExportTimestamp();

struct BlockParameter {
  int rowOffset = 0;  // the cell is at row b + rowOffset, b being the block's base row
  int column = 1;     // 1 is column A
  std::u16string text;
};

struct BlockHeading {
  std::u16string_view text;
  int width = 0;  // the column's width in characters of the standard font
};

// One data cell: a text (the empty text leaves the cell empty) or a number.
using BlockCell = std::variant<std::u16string_view, double>;

struct StakeBlock {
  std::u16string_view sheet;        // the named sheet the block goes on
  std::u16string_view titlePrefix;  // the title is prefix, date, three blanks, time, at (b + 1, B)
  ExportTimestamp timestamp;
  std::vector<BlockParameter> parameters;  // written in this order
  int headingRowOffset = 0;                // headings at row b + headingRowOffset
  std::span<const BlockHeading> headings;  // columns A onwards, one per data column
  std::int32_t rowCount = 0;               // data rows, below the headings
  // The data cell at row 1..rowCount and column 1..headings.size(), asked for once per cell in
  // row order, so that a large table is never copied. A text it gives must stay valid until the
  // row's last cell has been asked for.
  std::function<BlockCell(std::int32_t row, int column)> cell;
  // Instead of `cell`, for a table better not held whole: hands `put` the texts of data rows
  // (one per column) as they are made. Rows come in ascending order; a row outside 1..rowCount,
  // or not above the last one handed over, is dropped, and a row never handed over is written
  // empty. The texts need stay valid only during the call.
  using RowSink = std::function<void(std::int32_t row, std::span<const std::u16string_view> texts)>;
  std::function<void(const RowSink& put)> rows;
};

// Where a block landed.
struct ExportPlacement {
  std::int32_t baseRow = 0;       // b: the title is at b + 1
  std::int32_t nextRowValue = 0;  // the next-row cell's new value
};

// What kept a block from its workbook, for a front end that says it in its own words.
enum class ExportProblem {
  Missing,      // no workbook file at the path
  NotWorkbook,  // not an Excel 97-2003 workbook
  OldFormat,    // a format too old to write without damage
  Encrypted,    // password-protected
  Damaged,
  NoSuchSheet,  // `sheet` is missing
  Io,           // the file could not be read or written
  PastLastRow,  // the block on `sheet` would end on `lastRow`, past the sheet's last row
  Other,
};

// Why a block could not be written; the workbook is then exactly as it was.
struct ExportFailure {
  std::filesystem::path file;
  std::u16string reason;  // one sentence for the user, in Chinese
  ExportProblem problem = ExportProblem::Other;
  std::string detail = {};    // the workbook component's own words (English), if any
  std::u16string sheet = {};  // the sheet named, if any
  std::int64_t lastRow = 0;   // for PastLastRow
};

struct ExportResult {
  std::optional<ExportPlacement> placement;  // set on success
  std::optional<ExportFailure> failure;      // set on failure
};

struct StakeBlocksResult {
  std::vector<ExportPlacement> placements;  // one per block, in their order, on success
  std::optional<ExportFailure> failure;     // set on failure
};

// Appends the blocks, in their order, each to its sheet of the workbook at `path`, under one
// lock and with one atomic save: nothing is written unless every block can be. A block goes
// below the row its sheet's next-row cell names, and the next block on that sheet one untouched
// row below it. No blocks: the file is not opened.
StakeBlocksResult appendStakeBlocks(const std::filesystem::path& path,
                                    std::span<const StakeBlock> blocks);

// appendStakeBlocks for one block.
ExportResult appendStakeBlock(const std::filesystem::path& path, const StakeBlock& block);

}  // namespace curvestake
