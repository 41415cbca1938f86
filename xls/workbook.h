#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "xls/cell_value.h"
#include "xls/sheet_limits.h"
#include "xls/workbook_error.h"

// An Excel 97-2003 workbook (.xls) held in memory: created new, or opened from a file written
// by any program, changed cell by cell and saved back with everything it did not touch intact.
namespace curvestake::xls {

namespace detail {
struct WorkbookModel;
struct SheetModel;
}  // namespace detail

// A cell holding a value, as Sheet::cells gives it; row and column count from 1.
struct SheetCell {
  int row = 0;
  int column = 0;
  CellValue value;
};

// A cell holding an error value, as Sheet::errorCells gives it: a formula whose last result
// was an error, or an error typed in. Such cells hold no value (Sheet::value reads them as
// empty); a reader that must not take them for empty cells asks for them here.
struct SheetErrorCell {
  int row = 0;
  int column = 0;
  std::string_view text;  // as spreadsheet programs show it: "#DIV/0!", "#N/A", "#VALUE!", ...
};

// A handle to one sheet of a workbook. Rows count from 1 to 65536 and columns from 1 to 256,
// row first, as in Excel's object model. Once its workbook is closed or gone (destroyed, or
// replaced by assignment) every call throws WorkbookError(Closed); moving the Workbook keeps
// its handles valid.
class Sheet {
 public:
  std::u16string name() const;
  // 1 to 31 UTF-16 units, none of : \ / ? * [ ], unique among the sheets ignoring case.
  void setName(std::u16string_view name);

  CellValue value(int row, int column) const;
  // Whether the cell's number format shows its number as a percentage (0%, 0.00%, or a format
  // of its own with a '%'): such a cell holds −0.02 where it shows −2%.
  bool showsPercent(int row, int column) const;
  void setNumber(int row, int column, double number);
  // Stored as a text even when it reads as a number, trailing blanks kept; at most 32767 UTF-16
  // units. The empty text leaves the cell empty.
  void setText(int row, int column, std::u16string_view text);
  // setText for each text, left to right from firstColumn; nothing changes when any is refused.
  // The texts' shared-string lookups overlap, which makes writing a large table faster.
  void setTexts(int row, int firstColumn, std::span<const std::u16string_view> texts);
  void setValue(int row, int column, const CellValue& value);

  // Makes room at once for `rows` new rows of `columns` cells each below every row in use, so
  // that a large table is written without the workbook's buffers growing step by step. Only a
  // hint: writing more or fewer cells is fine.
  void reserveNewRows(int rows, int columns);

  // Width in characters of the standard font, padding excluded (Excel's ColumnWidth), 0 to 255.
  void setColumnWidth(int column, double characters);
  // The width a column shows; the sheet's default width when none was set.
  double columnWidth(int column) const;

  // Every cell holding a value, row by row and left to right; cells without one (blank but
  // formatted, or holding an error value) are left out.
  std::vector<SheetCell> cells() const;
  // Every cell holding an error value, row by row and left to right.
  std::vector<SheetErrorCell> errorCells() const;

  // The last row holding a value in any of the columns first..last; 0 when there is none.
  int lastUsedRow(int firstColumn, int lastColumn) const;

 private:
  friend class Workbook;
  Sheet(std::weak_ptr<detail::WorkbookModel> book, detail::SheetModel* sheet)
      : book_(std::move(book)), sheet_(sheet) {}
  // The workbook, kept alive for the call; throws WorkbookError(Closed) when it has gone.
  std::shared_ptr<detail::WorkbookModel> lockBook() const;
  // A sheet lives exactly as long as its workbook: sheets are never removed.
  std::weak_ptr<detail::WorkbookModel> book_;
  detail::SheetModel* sheet_;
};

class Workbook {
 public:
  // A new, unsaved workbook holding three empty sheets "Sheet1".."Sheet3"; the first is active.
  static Workbook create();
  // Reads a whole file; throws WorkbookError naming what the file is when it cannot be kept
  // whole. The workbook is bound to the path.
  static Workbook open(const std::filesystem::path& path);
  // As open, from the bytes of a file; not bound to any path.
  static Workbook fromBytes(std::span<const std::uint8_t> bytes);

  Workbook(Workbook&&) noexcept;
  Workbook& operator=(Workbook&&) noexcept;
  ~Workbook();

  int sheetCount() const;
  // Zero-based, in tab order.
  Sheet sheetAt(int index);
  // Exact name; throws WorkbookError(NoSuchSheet) when absent.
  Sheet sheet(std::u16string_view name);
  bool hasSheet(std::u16string_view name) const;
  Sheet activeSheet();
  // A new empty worksheet in front of the active sheet, named "SheetN" with the next free N;
  // it becomes the active sheet.
  Sheet addWorksheet();

  // The whole file as it would be saved.
  std::vector<std::uint8_t> toBytes() const;
  // Writes atomically (temporary file beside the target, flushed, renamed over it, permissions
  // kept) and binds the workbook to the path.
  void saveAs(const std::filesystem::path& path);
  // As saveAs, but only when nothing exists at the path (a file, a directory, a link): returns
  // false, leaving everything as it was and the workbook unbound, when something does.
  bool saveAsNew(const std::filesystem::path& path);
  // Saves to the bound path; throws WorkbookError(NotBound) when there is none.
  void save();
  const std::filesystem::path& path() const;
  // Releases the workbook's contents; any later use throws.
  void close();

 private:
  friend void updateWorkbook(const std::filesystem::path& path,
                             const std::function<void(Workbook&)>& change);
  explicit Workbook(std::unique_ptr<detail::WorkbookModel> model);
  detail::WorkbookModel& model() const;
  Sheet handleOf(detail::SheetModel* sheet) const;
  // Shared only with the handles' weak references, which expire with it.
  std::shared_ptr<detail::WorkbookModel> model_;
  std::filesystem::path path_;
};

}  // namespace curvestake::xls
