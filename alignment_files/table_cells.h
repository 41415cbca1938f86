#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "alignment_files/delimited_text.h"
#include "alignment_files/first_sheet_cells.h"
#include "alignment_files/read_result.h"

// A table as the readers of every table kind see it (design table, profile, chain breaks,
// cross slopes, measured points): rows of cell texts, whether a delimited text (CSV) or the
// first sheet of an .xls workbook holds them.
namespace curvestake::road {

// Thrown from inside a table kind's reader to refuse the table; readTable answers it.
struct TableFault {
  ReadError error;
};

struct TableRow {
  int number = 0;                         // as a spreadsheet shows it: 1 for the first row
  std::vector<std::string> cells;         // texts; no cells for an empty row
  std::vector<std::size_t> errorColumns;  // 0-based; cells holding error values (a sheet's)

  bool empty() const { return cells.empty(); }
  bool holdsErrorValue(std::size_t column) const {
    return !errorColumns.empty() &&
           std::find(errorColumns.begin(), errorColumns.end(), column) != errorColumns.end();
  }
};

// Where a table's rows come from.
enum class TableSource {
  Text,      // a delimited text, in any encoding decodeText takes
  Workbook,  // the first sheet of an .xls workbook
  Content,   // whichever of the two the bytes are: a workbook by its signature, else text
};

class TableCells {
 public:
  // The cells may refer to fileBytes (a UTF-8 text is read where it lies, not copied): keep
  // the bytes until the cells are done with.
  static ReadResult<TableCells> fromBytes(TableSource source, std::string_view fileBytes);

  // The rows one at a time, from the first. A cursor may be copied to read on from the same
  // place twice; it holds on to its TableCells.
  class Rows {
   public:
    // The next row into `row`, reusing its strings; false after the last. A quote that opens a
    // cell and never closes refuses the table: it would swallow every row after it.
    bool next(TableRow& row);
    // The next row that is not empty.
    bool nextFilled(TableRow& row);
    // No more rows than this are left, so that a reader of hundreds of thousands of rows
    // allocates its answer once.
    std::size_t rowsLeftAtMost() const;
    // The rows left as two cursors, the first half and the second, to be read on two threads;
    // nullopt where they cannot be cut safely (see DelimitedRows::halves) or come from a sheet.
    std::optional<std::pair<Rows, Rows>> halves() const;

   private:
    friend class TableCells;
    explicit Rows(const TableCells& cells);
    const TableCells* cells_;
    std::optional<DelimitedRows> text_;
    std::size_t sheetRow_ = 0;
    std::size_t nextError_ = 0;
  };

  Rows rows() const { return Rows(*this); }

 private:
  // A delimited text in UTF-8: the file's bytes themselves, or their conversion when the file
  // is in another encoding. Told apart by a flag rather than a view into decodedText_, which a
  // move of these cells would leave behind for a short text.
  std::string_view text() const { return decoded_ ? decodedText_ : fileText_; }
  std::string_view fileText_;
  std::string decodedText_;
  bool decoded_ = false;
  char separator_ = ',';
  std::optional<SheetCells> sheet_;
};

using TableRows = TableCells::Rows;

// Whether the bytes are a workbook file (an Excel 97-2003 compound file, or a zip package that
// the workbook component refuses as .xlsx, saying so).
bool isWorkbookFile(std::string_view fileBytes);

// The kind's reader `read(TableRows) -> T` over the table the bytes hold, with every refusal it
// throws (TableFault) and a failure to allocate answered as the error.
template <typename T, typename Read>
ReadResult<T> readTable(TableSource source, std::string_view fileBytes, Read read) {
  try {
    const ReadResult<TableCells> cells = TableCells::fromBytes(source, fileBytes);
    if (!cells.ok()) return cells.error();
    return read(cells.value().rows());
  } catch (const TableFault& fault) {
    return fault.error;
  } catch (const std::exception& e) {  // memory running out
    return ReadError{std::string("the table could not be read: ") + e.what(), 0, 0,
                     ReadProblem::Unreadable};
  }
}

}  // namespace curvestake::road
