#include "alignment_files/table_cells.h"

#include <algorithm>

#include "alignment_files/text_decoding.h"

namespace curvestake::road {

namespace {

constexpr std::string_view kCompoundFileSignature = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
constexpr std::string_view kZipSignature = "PK\x03\x04";

}  // namespace

bool isWorkbookFile(std::string_view fileBytes) {
  return fileBytes.starts_with(kCompoundFileSignature) || fileBytes.starts_with(kZipSignature);
}

ReadResult<TableCells> TableCells::fromBytes(TableSource source, std::string_view fileBytes) {
  if (source == TableSource::Content)
    source = isWorkbookFile(fileBytes) ? TableSource::Workbook : TableSource::Text;
  TableCells cells;
  if (source == TableSource::Workbook) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(fileBytes.data());
    auto sheet = firstSheetCells(std::span(data, fileBytes.size()));
    if (!sheet.ok()) return sheet.error();
    cells.sheet_ = std::move(sheet).value();
    return cells;
  }
  if (const auto asIs = utf8TextAsIs(fileBytes)) {
    cells.fileText_ = *asIs;
  } else {
    auto text = decodeText(fileBytes);
    if (!text.ok()) return text.error();
    cells.decodedText_ = std::move(text).value();
    cells.decoded_ = true;
  }
  cells.separator_ = detectSeparator(cells.text());
  return cells;
}

TableCells::Rows::Rows(const TableCells& cells) : cells_(&cells) {
  if (!cells.sheet_) text_.emplace(cells.text(), cells.separator_);
}

bool TableCells::Rows::next(TableRow& row) {
  row.errorColumns.clear();
  if (text_) {
    if (!text_->next(row.cells)) return false;
    row.number = text_->rowNumber();
    if (const auto& open = text_->openQuote()) {
      throw TableFault{ReadError{"row " + std::to_string(open->row) + ", column " +
                                     columnLetters(open->column) +
                                     ": a quote opens this cell and is never closed",
                                 open->row, open->column, ReadProblem::UnclosedQuote}};
    }
    return true;
  }
  const SheetCells& sheet = *cells_->sheet_;
  if (sheetRow_ >= sheet.rows.size()) return false;
  row.cells = sheet.rows[sheetRow_];
  row.number = static_cast<int>(sheetRow_) + 1;
  for (; nextError_ < sheet.errorValues.size() && sheet.errorValues[nextError_].row == sheetRow_;
       ++nextError_) {
    row.errorColumns.push_back(sheet.errorValues[nextError_].column);
  }
  ++sheetRow_;
  return true;
}

std::size_t TableCells::Rows::rowsLeftAtMost() const {
  if (!text_) return cells_->sheet_->rows.size() - sheetRow_;
  return text_->rowsLeftAtMost();
}

std::optional<std::pair<TableCells::Rows, TableCells::Rows>> TableCells::Rows::halves() const {
  if (!text_) return std::nullopt;
  auto texts = text_->halves();
  if (!texts) return std::nullopt;
  std::pair<Rows, Rows> cut(*this, *this);
  cut.first.text_ = std::move(texts->first);
  cut.second.text_ = std::move(texts->second);
  return cut;
}

bool TableCells::Rows::nextFilled(TableRow& row) {
  while (next(row))
    if (!row.empty()) return true;
  return false;
}

}  // namespace curvestake::road
