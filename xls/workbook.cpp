#include "xls/workbook.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <string>

#include "xls/atomic_file.h"
#include "xls/biff_string.h"
#include "xls/column_width.h"
#include "xls/file_bytes.h"
#include "xls/io_error.h"
#include "xls/new_workbook.h"
#include "xls/number_format.h"
#include "xls/sheet_limits.h"
#include "xls/utf8_text.h"
#include "xls/workbook_model.h"

namespace curvestake::xls {

namespace {

constexpr std::size_t kMaxSheetName = 31;
constexpr double kMaxColumnWidth = 255.0;

[[noreturn]] void invalid(const std::string& what) {
  throw WorkbookError(ErrorKind::InvalidArgument, what);
}

std::string number(int value) {
  char buffer[16];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

std::uint16_t rowIndex(int row) {
  if (row < 1 || row > kLastRow) invalid("row " + number(row) + " is outside 1 to 65536");
  return static_cast<std::uint16_t>(row - 1);
}

std::uint16_t columnIndex(int column) {
  if (column < 1 || column > kLastColumn)
    invalid("column " + number(column) + " is outside 1 to 256");
  return static_cast<std::uint16_t>(column - 1);
}

char16_t foldCase(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c; }

bool sameIgnoringCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (foldCase(a[i]) != foldCase(b[i])) return false;
  }
  return true;
}

std::vector<std::u16string> defaultNames() { return {u"Sheet1", u"Sheet2", u"Sheet3"}; }

detail::FileBytes readWholeFile(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) detail::throwIoError("cannot open", path, errno);
  try {
    detail::FileBytes bytes = detail::readWholeFile(fd, path);
    ::close(fd);
    return bytes;
  } catch (...) {
    ::close(fd);
    throw;
  }
}

}  // namespace

// ---- Sheet ----

std::shared_ptr<detail::WorkbookModel> Sheet::lockBook() const {
  auto book = book_.lock();
  if (!book) {
    throw WorkbookError(ErrorKind::Closed, "the sheet's workbook has been closed or is gone");
  }
  return book;
}

std::u16string Sheet::name() const {
  const auto book = lockBook();
  return sheet_->name;
}

void Sheet::setName(std::u16string_view name) {
  const auto book = lockBook();
  if (name.empty() || name.size() > kMaxSheetName) {
    invalid("a sheet name holds 1 to 31 characters");
  }
  if (name.find_first_of(u":\\/?*[]") != std::u16string_view::npos) {
    invalid("a sheet name may not contain : \\ / ? * [ or ]");
  }
  for (const auto& other : book->sheets) {
    if (other.get() != sheet_ && sameIgnoringCase(other->name, name)) {
      invalid("another sheet is already named \"" + detail::utf8Of(name) + "\"");
    }
  }
  sheet_->name = std::u16string(name);
}

CellValue Sheet::value(int row, int column) const {
  const auto book = lockBook();
  return sheet_->value(rowIndex(row), columnIndex(column), book->strings);
}

bool Sheet::showsPercent(int row, int column) const {
  const auto book = lockBook();
  const std::optional<std::uint16_t> xf = sheet_->xfOf(rowIndex(row), columnIndex(column));
  return xf && detail::xfShowsPercent(book->globals, *xf);
}

void Sheet::setNumber(int row, int column, double value) {
  const auto book = lockBook();
  const auto r = rowIndex(row);
  const auto c = columnIndex(column);
  if (!sheet_->isWorksheet) throw WorkbookError(ErrorKind::Unsupported, "not a worksheet");
  if (!std::isfinite(value)) invalid("a cell cannot hold an infinite or NaN number");
  sheet_->putNumber(r, c, value);
}

void Sheet::setText(int row, int column, std::u16string_view text) {
  const auto book = lockBook();
  const auto r = rowIndex(row);
  const auto c = columnIndex(column);
  if (!sheet_->isWorksheet) throw WorkbookError(ErrorKind::Unsupported, "not a worksheet");
  if (text.size() > kMaxTextLength) invalid("a cell holds at most 32767 characters");
  if (text.empty()) {
    sheet_->clear(r, c);
    return;
  }
  sheet_->putSharedString(r, c, book->strings.indexOf(text));
}

void Sheet::setTexts(int row, int firstColumn, std::span<const std::u16string_view> texts) {
  const auto book = lockBook();
  const auto r = rowIndex(row);
  if (texts.empty()) return;
  const auto first = columnIndex(firstColumn);
  columnIndex(firstColumn + static_cast<int>(std::min<std::size_t>(texts.size(), kLastColumn)) - 1);
  if (texts.size() > kLastColumn) invalid("a row holds at most 256 cells");
  if (!sheet_->isWorksheet) throw WorkbookError(ErrorKind::Unsupported, "not a worksheet");
  for (const std::u16string_view text : texts) {
    if (text.size() > kMaxTextLength) invalid("a cell holds at most 32767 characters");
  }
  // In pieces of a fixed size: no allocation for a row of a large table.
  constexpr std::size_t kPiece = 32;
  std::array<std::u16string_view, kPiece> written;
  std::array<std::uint16_t, kPiece> columns;
  std::array<std::uint32_t, kPiece> indices;
  for (std::size_t start = 0; start < texts.size(); start += kPiece) {
    std::size_t count = 0;
    for (std::size_t i = start; i < std::min(texts.size(), start + kPiece); ++i) {
      const auto column = static_cast<std::uint16_t>(first + i);
      if (texts[i].empty()) {
        sheet_->clear(r, column);
      } else {
        written[count] = texts[i];
        columns[count++] = column;
      }
    }
    book->strings.indicesOf(std::span(written.data(), count), std::span(indices.data(), count));
    for (std::size_t i = 0; i < count; ++i) sheet_->putSharedString(r, columns[i], indices[i]);
  }
}

void Sheet::setValue(int row, int column, const CellValue& value) {
  if (const auto* n = std::get_if<double>(&value)) {
    setNumber(row, column, *n);
  } else if (const auto* t = std::get_if<std::u16string>(&value)) {
    setText(row, column, *t);
  } else if (const auto* b = std::get_if<bool>(&value)) {
    const auto book = lockBook();
    const auto r = rowIndex(row);
    const auto c = columnIndex(column);
    if (!sheet_->isWorksheet) throw WorkbookError(ErrorKind::Unsupported, "not a worksheet");
    sheet_->putBoolean(r, c, *b);
  } else {
    setText(row, column, u"");
  }
}

void Sheet::reserveNewRows(int rows, int columns) {
  const auto book = lockBook();
  if (rows <= 0 || columns <= 0) return;
  // Bounded by the sheet, whatever the hint says.
  const auto rowCount = static_cast<std::size_t>(std::min(rows, kLastRow));
  const auto cells = rowCount * static_cast<std::size_t>(std::min(columns, kLastColumn));
  sheet_->reserveAppended(rowCount, cells);
  book->strings.reserve(cells);
}

void Sheet::setColumnWidth(int column, double characters) {
  const auto book = lockBook();
  const auto c = columnIndex(column);
  if (!sheet_->isWorksheet) throw WorkbookError(ErrorKind::Unsupported, "not a worksheet");
  if (!(characters >= 0.0 && characters <= kMaxColumnWidth)) {
    invalid("a column width lies between 0 and 255 characters");
  }
  sheet_->setColumnCoded(c, detail::coldxFromCharacters(characters));
}

double Sheet::columnWidth(int column) const {
  const auto book = lockBook();
  const auto coded = sheet_->columnCoded(columnIndex(column));
  return coded ? detail::charactersFromColdx(*coded)
               : detail::charactersFromDefaultWidth(sheet_->defaultColumnWidth);
}

int Sheet::lastUsedRow(int firstColumn, int lastColumn) const {
  const auto book = lockBook();
  const auto row =
      sheet_->lastRowWithValue(columnIndex(firstColumn), columnIndex(lastColumn), book->strings);
  return row ? *row + 1 : 0;
}

std::vector<SheetCell> Sheet::cells() const {
  const auto book = lockBook();
  std::vector<SheetCell> cells;
  sheet_->forEachValue(book->strings,
                       [&cells](std::uint16_t row, std::uint16_t column, CellValue value) {
                         cells.push_back({row + 1, column + 1, std::move(value)});
                       });
  return cells;
}

namespace {

// The texts of the error codes (BErr, [MS-XLS] 2.5.97), as spreadsheet programs show them.
std::string_view errorText(std::uint8_t code) {
  switch (code) {
    case 0x00:
      return "#NULL!";
    case 0x07:
      return "#DIV/0!";
    case 0x0F:
      return "#VALUE!";
    case 0x17:
      return "#REF!";
    case 0x1D:
      return "#NAME?";
    case 0x24:
      return "#NUM!";
    case 0x2A:
      return "#N/A";
    case 0x2B:
      return "#GETTING_DATA";
    default:
      return "#ERROR!";
  }
}

}  // namespace

std::vector<SheetErrorCell> Sheet::errorCells() const {
  const auto book = lockBook();
  std::vector<SheetErrorCell> cells;
  sheet_->forEachError([&cells](std::uint16_t row, std::uint16_t column, std::uint8_t code) {
    cells.push_back({row + 1, column + 1, errorText(code)});
  });
  return cells;
}

// ---- Workbook ----

Workbook::Workbook(std::unique_ptr<detail::WorkbookModel> model) : model_(std::move(model)) {}
Workbook::Workbook(Workbook&&) noexcept = default;
Workbook& Workbook::operator=(Workbook&&) noexcept = default;
Workbook::~Workbook() = default;

detail::WorkbookModel& Workbook::model() const {
  if (!model_) throw WorkbookError(ErrorKind::Closed, "the workbook has been closed");
  return *model_;
}

Sheet Workbook::handleOf(detail::SheetModel* sheet) const { return Sheet(model_, sheet); }

Workbook Workbook::create() { return Workbook(detail::newWorkbook(defaultNames())); }

Workbook Workbook::open(const std::filesystem::path& path) {
  Workbook book(detail::readWorkbookFile(readWholeFile(path)));
  book.path_ = path;
  return book;
}

Workbook Workbook::fromBytes(std::span<const std::uint8_t> bytes) {
  return Workbook(detail::readWorkbookFile(detail::FileBytes::copyOf(bytes)));
}

int Workbook::sheetCount() const { return static_cast<int>(model().sheets.size()); }

Sheet Workbook::sheetAt(int index) {
  auto& m = model();
  if (index < 0 || index >= static_cast<int>(m.sheets.size())) {
    invalid("there is no sheet number " + number(index));
  }
  return handleOf(m.sheets[static_cast<std::size_t>(index)].get());
}

bool Workbook::hasSheet(std::u16string_view name) const {
  for (const auto& sheet : model().sheets) {
    if (sheet->name == name) return true;
  }
  return false;
}

Sheet Workbook::sheet(std::u16string_view name) {
  auto& m = model();
  for (const auto& sheet : m.sheets) {
    if (sheet->name == name) return handleOf(sheet.get());
  }
  throw WorkbookError(ErrorKind::NoSuchSheet, "no sheet is named \"" + detail::utf8Of(name) + "\"");
}

Sheet Workbook::activeSheet() { return sheetAt(model().active); }

Sheet Workbook::addWorksheet() {
  auto& m = model();
  std::u16string name;
  for (int n = 1;; ++n) {
    std::string digits = number(n);
    name = u"Sheet" + std::u16string(digits.begin(), digits.end());
    bool taken = false;
    for (const auto& s : m.sheets) taken = taken || sameIgnoringCase(s->name, name);
    if (!taken) break;
  }
  return handleOf(&detail::insertWorksheet(m, static_cast<std::size_t>(m.active), name));
}

std::vector<std::uint8_t> Workbook::toBytes() const { return detail::encodeWorkbookFile(model()); }

void Workbook::saveAs(const std::filesystem::path& path) {
  detail::WorkbookModel& m = model();
  detail::replaceFileAtomically(path,
                                [&m](std::FILE* file) { detail::writeWorkbookFile(file, m); });
  path_ = path;
}

bool Workbook::saveAsNew(const std::filesystem::path& path) {
  detail::WorkbookModel& m = model();
  if (!detail::createFileAtomically(
          path, [&m](std::FILE* file) { detail::writeWorkbookFile(file, m); })) {
    return false;
  }
  path_ = path;
  return true;
}

void Workbook::save() {
  if (path_.empty()) {
    throw WorkbookError(ErrorKind::NotBound, "the workbook has no file yet: use saveAs");
  }
  saveAs(path_);
}

const std::filesystem::path& Workbook::path() const { return path_; }

void Workbook::close() {
  model_.reset();
  path_.clear();
}

}  // namespace curvestake::xls
