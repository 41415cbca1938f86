#include "stakebook/stake_block.h"

#include <charconv>
#include <ctime>
#include <string>

#include "core/number_text.h"
#include "core/utf.h"
#include "stakebook/stake_workbook.h"
#include "xls/sheet_limits.h"
#include "xls/workbook_file.h"

namespace curvestake {
namespace {

constexpr int kTitleColumn = 2;
constexpr std::u16string_view kTitleDateTimeGap = u"   ";

// A failure that leaves the workbook as it was; carries the reason for the user.
struct ExportRefused {
  std::u16string reason;
  ExportProblem problem = ExportProblem::Other;
  std::u16string sheet = {};
  std::int64_t lastRow = 0;
};

ExportProblem problemOf(xls::ErrorKind kind) {
  switch (kind) {
    case xls::ErrorKind::NotCompoundFile:
    case xls::ErrorKind::ZipPackage:
    case xls::ErrorKind::NoWorkbookStream:
      return ExportProblem::NotWorkbook;
    case xls::ErrorKind::OldBiffVersion:
      return ExportProblem::OldFormat;
    case xls::ErrorKind::Encrypted:
      return ExportProblem::Encrypted;
    case xls::ErrorKind::Damaged:
      return ExportProblem::Damaged;
    case xls::ErrorKind::NoSuchSheet:
      return ExportProblem::NoSuchSheet;
    case xls::ErrorKind::Io:
      return ExportProblem::Io;
    default:
      return ExportProblem::Other;
  }
}

// The next-row cell as a 16-bit count: a number to the nearest whole, halves to even; a text
// that is a number the same way. Empty when it holds nothing usable.
std::optional<std::int32_t> nextRowNumber(const xls::CellValue& value) {
  std::optional<double> number;
  if (const double* d = std::get_if<double>(&value)) {
    number = *d;
  } else if (const std::u16string* text = std::get_if<std::u16string>(&value)) {
    std::string narrow = toUtf8(*text);
    const auto first = narrow.find_first_not_of(' ');
    const auto last = narrow.find_last_not_of(' ');
    if (first != std::string::npos) {
      double parsed = 0;
      const auto res = std::from_chars(narrow.data() + first, narrow.data() + last + 1, parsed);
      if (res.ec == std::errc() && res.ptr == narrow.data() + last + 1) number = parsed;
    }
  }
  if (!number) return std::nullopt;
  const auto whole = roundToInt16(*number);
  if (!whole || *whole < 0) return std::nullopt;
  return *whole;
}

// b, the row below which the block goes. A sheet whose next-row cell holds nothing usable
// but that already holds blocks gets the new block one empty row below the last of them, so
// that no earlier block is overwritten; blocks are found in the columns `lastColumn` and left.
std::int32_t baseRowOf(const xls::Sheet& sheet, int lastColumn) {
  const std::optional<std::int32_t> cell =
      nextRowNumber(sheet.value(kNextRowCellRow, kNextRowCellColumn));
  if (cell && *cell != 0) return *cell;
  const int lastUsed = sheet.lastUsedRow(1, lastColumn);
  if (!cell && lastUsed > 0) return lastUsed + 1;
  return 1;  // 0 stands for a sheet without blocks: the first title goes to row 2
}

std::u16string reasonFor(const xls::WorkbookError& error, std::u16string_view sheet) {
  const std::u16string detail = fromUtf8(error.what());
  switch (error.kind()) {
    case xls::ErrorKind::NotCompoundFile:
    case xls::ErrorKind::ZipPackage:
    case xls::ErrorKind::NoWorkbookStream:
      return u"该文件不是 Excel 97-2003 工作簿（" + detail + u"）。";
    case xls::ErrorKind::OldBiffVersion:
      return u"该工作簿的格式太旧，无法在不损坏内容的情况下写入（" + detail + u"）。";
    case xls::ErrorKind::Encrypted:
      return u"该工作簿有密码保护，无法写入（" + detail + u"）。";
    case xls::ErrorKind::Damaged:
      return u"该工作簿已损坏（" + detail + u"）。";
    case xls::ErrorKind::NoSuchSheet:
      return u"工作簿中没有工作表“" + std::u16string(sheet) + u"”。";
    case xls::ErrorKind::Io:
      return u"无法读写该文件（" + detail + u"）。";
    default:
      return u"写入失败（" + detail + u"）。";
  }
}

void writeBlock(xls::Workbook& book, const StakeBlock& block, ExportPlacement& placement) {
  xls::Sheet sheet = book.sheet(block.sheet);
  const int columns = static_cast<int>(block.headings.size());
  const std::int32_t b = baseRowOf(sheet, columns);
  const std::int32_t rows = block.rowCount >= 1 ? block.rowCount : 0;
  const std::int64_t lastRow = std::int64_t{b} + block.headingRowOffset + rows;
  if (lastRow > xls::kLastRow) {
    // Named, since one export may write blocks on several sheets.
    throw ExportRefused{u"工作表“" + std::u16string(block.sheet) + u"”的这一组数据需写到第 " +
                            fromUtf8(std::to_string(lastRow)) +
                            u" 行，超出了工作表的最后一行（第 65536 行）。",
                        ExportProblem::PastLastRow, std::u16string(block.sheet), lastRow};
  }

  std::u16string title(block.titlePrefix);
  title += block.timestamp.date;
  title += kTitleDateTimeGap;
  title += block.timestamp.time;
  sheet.setText(b + 1, kTitleColumn, title);

  for (const BlockParameter& parameter : block.parameters) {
    sheet.setText(b + parameter.rowOffset, parameter.column, parameter.text);
  }

  const std::int32_t headingRow = b + block.headingRowOffset;
  for (int column = 1; column <= columns; ++column) {
    const BlockHeading& heading = block.headings[static_cast<std::size_t>(column - 1)];
    sheet.setText(headingRow, column, heading.text);
    sheet.setColumnWidth(column, heading.width);
  }

  sheet.reserveNewRows(rows, columns);
  if (block.rows) {
    // Rows never handed over are written empty, as `cell` writes a row it has no text for, so
    // that whatever lay there before is cleared either way.
    const std::vector<std::u16string_view> emptyRow(static_cast<std::size_t>(columns));
    std::int32_t written = 0;
    const auto clearUpTo = [&](std::int32_t last) {
      for (; written < last; ++written) sheet.setTexts(headingRow + written + 1, 1, emptyRow);
    };
    block.rows([&](std::int32_t row, std::span<const std::u16string_view> rowTexts) {
      if (row <= written || row > rows) return;
      clearUpTo(row - 1);
      sheet.setTexts(headingRow + row, 1, rowTexts);
      written = row;
    });
    clearUpTo(rows);
  }
  // A row's neighbouring texts go to the sheet together, which is faster than one by one.
  std::vector<std::u16string_view> texts;
  texts.reserve(static_cast<std::size_t>(columns));
  for (std::int32_t i = 1; block.cell && i <= rows; ++i) {
    int firstTextColumn = 1;
    for (int column = 1; column <= columns; ++column) {
      const BlockCell cell = block.cell(i, column);
      if (const auto* text = std::get_if<std::u16string_view>(&cell)) {
        texts.push_back(*text);
        continue;
      }
      sheet.setTexts(headingRow + i, firstTextColumn, texts);
      texts.clear();
      sheet.setNumber(headingRow + i, column, std::get<double>(cell));
      firstTextColumn = column + 1;
    }
    sheet.setTexts(headingRow + i, firstTextColumn, texts);
    texts.clear();
  }

  // The next block's title then lies one untouched row below this block.
  const std::int32_t next = headingRow + rows + 1;
  sheet.setNumber(kNextRowCellRow, kNextRowCellColumn, next);
  placement = {b, next};
}

}  // namespace

ExportTimestamp currentExportTimestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char date[16], time[16];
  std::strftime(date, sizeof date, "%m-%d-%Y", &local);
  std::strftime(time, sizeof time, "%H:%M:%S", &local);
  return {fromUtf8(date), fromUtf8(time)};
}

StakeBlocksResult appendStakeBlocks(const std::filesystem::path& path,
                                    std::span<const StakeBlock> blocks) {
  StakeBlocksResult result;
  // The block being written when the workbook refuses: its sheet is the one a reason names.
  const StakeBlock* current = nullptr;
  try {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
      throw ExportRefused{u"找不到该工作簿文件。", ExportProblem::Missing};
    }
    if (blocks.empty()) return result;
    std::vector<ExportPlacement> placements(blocks.size());
    xls::updateWorkbook(path, [&](xls::Workbook& book) {
      for (std::size_t i = 0; i < blocks.size(); ++i) {
        current = &blocks[i];
        writeBlock(book, blocks[i], placements[i]);
      }
      current = nullptr;
    });
    result.placements = std::move(placements);
  } catch (const ExportRefused& refused) {
    result.failure =
        ExportFailure{path, refused.reason, refused.problem, {}, refused.sheet, refused.lastRow};
  } catch (const xls::WorkbookError& error) {
    const std::u16string_view sheet = current ? current->sheet : std::u16string_view();
    result.failure = ExportFailure{path, reasonFor(error, sheet), problemOf(error.kind()),
                                   error.what(), std::u16string(sheet)};
  }
  return result;
}

ExportResult appendStakeBlock(const std::filesystem::path& path, const StakeBlock& block) {
  StakeBlocksResult appended = appendStakeBlocks(path, std::span(&block, 1));
  ExportResult result;
  if (!appended.placements.empty()) result.placement = appended.placements.front();
  result.failure = std::move(appended.failure);
  return result;
}

}  // namespace curvestake
