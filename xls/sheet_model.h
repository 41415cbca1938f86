#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "xls/cell_value.h"
#include "xls/record.h"
#include "xls/stream_pieces.h"

// One sheet's substream, split where cells and widths change: the records before the cell
// table, the COLINFO records, the cells by row and column, and the records after the table.
// Everything else is kept as read.
namespace curvestake::xls::detail {

class SharedStrings;

// One cell record (or a MULRK/MULBLANK run of cells) with the records that belong to it and
// travel with it: a formula's SHRFMLA, ARRAY, TABLE and STRING, and anything unknown that
// followed it in the file. The cell record is held in place, since most cells have no
// companions: one allocation fewer for each of the hundreds of thousands of cells of a
// large stake table.
struct CellUnit {
  std::uint16_t lastColumn = 0;  // zero-based; the first column is the key in RowEntry::cells
  Record cell;
  std::vector<Record> companions;
};

struct RowEntry {
  std::optional<Record> row;     // the ROW record (height, format), when the file had one
  std::vector<Record> afterRow;  // unknown records met among the ROW records
  std::map<std::uint16_t, CellUnit> cells;
};

// A row written below every row the sheet held, in the order rows are written. Its cell
// records, headers included, lie back to back in SheetModel::appendedCells, so that a table of
// hundreds of thousands of new cells costs no tree node and no record object per cell; its ROW
// record is made when the sheet is encoded.
struct AppendedRow {
  std::uint16_t row = 0;  // zero-based
  std::uint16_t firstColumn = 0;
  std::uint16_t lastColumn = 0;
  // Its cells were moved to SheetModel::rows when a write needed the general model.
  bool moved = false;
  // Its records in appendedCells. A sheet holds at most 65536 × 256 cells of at most 18 bytes
  // each, so the offsets fit 32 bits.
  std::uint32_t begin = 0;
  std::uint32_t end = 0;
};

// A block of up to 32 rows kept as the file holds it: its ROW records, then its cells, exactly
// as encode() would write them, borrowed from the workbook stream and never modelled unless a
// change reaches one of its rows.
struct KeptBlock {
  std::span<const std::uint8_t> bytes;
  std::uint16_t firstRow = 0;  // zero-based rows of its first and last ROW record
  std::uint16_t lastRow = 0;
  std::uint16_t rowCount = 0;
  std::uint32_t labels = 0;  // LABELSST records
  // The extent of its cells, zero-based, ends exclusive; cellRowEnd is 0 when it has none.
  std::uint16_t cellRowMin = 0;
  std::uint32_t cellRowEnd = 0;
  std::uint16_t colMin = 0;
  std::uint16_t colEnd = 0;
};

// Where a worksheet's cell table lies among its records, found as the records are fed in
// order: from the first ROW, cell, formula part or DBCELL to the last; a sheet without one
// puts it after DIMENSIONS, else before WINDOW2 or EOF.
class CellTableFinder {
 public:
  void add(std::size_t index, std::uint16_t id, int depth);
  // [first, end) among `count` records.
  std::pair<std::size_t, std::size_t> bounds(std::size_t count) const;

 private:
  static constexpr std::size_t kNone = SIZE_MAX;
  std::size_t firstCell_ = kNone, lastCell_ = kNone, dimensions_ = kNone, window_ = kNone;
};

// The records of a cell table into rows, as parse reads them: each ROW to its row, each cell
// with the records after it, DBCELLs dropped, records before any row or cell to `leading`.
// `stringCount` bounds the LABELSST indices.
void readCellTable(std::vector<Record>::iterator begin, std::vector<Record>::iterator end,
                   std::size_t stringCount, std::map<std::uint16_t, RowEntry>& rows,
                   std::vector<Record>& leading);

struct SheetModel {
  std::u16string name;
  std::uint8_t visibility = 0;  // BOUNDSHEET hsState
  std::uint8_t sheetType = 0;   // BOUNDSHEET dt
  bool isWorksheet = false;     // other substreams (charts, macro sheets) are kept whole

  std::vector<Record> head;  // BOF up to the cell table, without INDEX and COLINFO
  std::size_t colInfoAt = 0;
  std::vector<Record> colInfos;
  std::vector<Record> leading;
  std::map<std::uint16_t, RowEntry> rows;  // zero-based row numbers
  std::vector<KeptBlock> keptBlocks;       // ascending; their rows are not in `rows`
  std::vector<AppendedRow> appendedRows;   // ascending; a row not moved is not in `rows`
  Bytes appendedCells;
  std::size_t appendedLabels = 0;  // LABELSST records in the rows not moved
  std::vector<Record> tail;
  std::uint16_t defaultColumnWidth = 8;
  std::uint16_t defaultXf = kFirstCellXf;

  // `records` is one substream; `stringCount` bounds the LABELSST indices.
  static SheetModel parse(std::vector<Record> records, std::size_t stringCount,
                          std::uint16_t defaultXf);
  // The records before the cell table, as parse sorts them: INDEX dropped, COLINFOs apart.
  void takeHead(std::vector<Record> records);

  // Zero-based row and column.
  CellValue value(std::uint16_t row, std::uint16_t column, const SharedStrings& strings) const;
  // The cell format (XF index) of the cell's record; none for a cell without one.
  std::optional<std::uint16_t> xfOf(std::uint16_t row, std::uint16_t column) const;
  // Each replaces the cell, keeping its format. The number is finite.
  void putNumber(std::uint16_t row, std::uint16_t column, double number);
  void putSharedString(std::uint16_t row, std::uint16_t column, std::uint32_t stringIndex);
  void putBoolean(std::uint16_t row, std::uint16_t column, bool value);
  // Replaces the cell by one record of `id` holding row, column, format and `payload`.
  void put(std::uint16_t row, std::uint16_t column, std::uint16_t id,
           std::span<const std::uint8_t> payload);
  void clear(std::uint16_t row, std::uint16_t column);
  // Calls f(row, column, value) for every cell holding a value, in row and column order.
  void forEachValue(
      const SharedStrings& strings,
      const std::function<void(std::uint16_t row, std::uint16_t column, CellValue value)>& f) const;
  // Calls f(row, column, code) for every cell holding an error value (BErr, 2.5.97), in row and
  // column order. Appended rows hold none: this component writes no error values.
  void forEachError(const std::function<void(std::uint16_t row, std::uint16_t column,
                                             std::uint8_t code)>& f) const;
  // Room for `rows` appended rows holding `cells` cells in all.
  void reserveAppended(std::size_t rows, std::size_t cells);
  // The last zero-based row holding a value in columns first..last, if any.
  std::optional<std::uint16_t> lastRowWithValue(std::uint16_t first, std::uint16_t last,
                                                const SharedStrings& strings) const;
  void setColumnCoded(std::uint16_t column, std::uint16_t coldx);
  std::optional<std::uint16_t> columnCoded(std::uint16_t column) const;
  std::size_t labelCount() const;
  void setSelected(bool selected);

  // The sheet's records; new rows' cells are borrowed from appendedCells and kept blocks from
  // the stream, not copied.
  void encode(StreamPieces& out) const;
  // Gives every LABELSST holding a pending shared-string index (SharedStrings::kPending) the
  // index `placed` names for it.
  void placeStrings(std::span<const std::uint32_t> placed);

 private:
  CellUnit* unitAt(std::uint16_t row, std::uint16_t column);
  const CellUnit* unitAt(std::uint16_t row, std::uint16_t column) const;
  // The new cell at the end of the last appended row or in a new row below every row; false
  // when the cell lies elsewhere and needs the general model.
  bool appendCell(std::uint16_t row, std::uint16_t column, std::uint16_t id,
                  std::span<const std::uint8_t> payload);
  const AppendedRow* appendedRow(std::uint16_t row) const;
  // Moves an appended row's cells to `rows`, where any change can be made.
  void moveToRows(std::uint16_t row);
  void explode(std::uint16_t row, std::uint16_t firstColumn);
  std::uint16_t formatFor(std::uint16_t row, std::uint16_t column) const;
  // Moves the kept block whose rows span `row`, if any, into `rows`, before a change there.
  void explodeKept(std::uint16_t row);
  // The kept block whose rows span `row`, if any.
  const KeptBlock* keptBlockOf(std::uint16_t row) const;
};

// A kept block's rows, as parse would have read them.
std::map<std::uint16_t, RowEntry> rowsOf(const KeptBlock& block);

}  // namespace curvestake::xls::detail
