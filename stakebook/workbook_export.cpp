#include "stakebook/workbook_export.h"

#include <charconv>
#include <cmath>
#include <ctime>
#include <string_view>

#include "core/number_text.h"
#include "core/utf.h"
#include "stakebook/stake_workbook.h"
#include "xls/workbook_file.h"

namespace curvestake {
namespace {

// The last row an .xls sheet holds.
constexpr std::int64_t kLastSheetRow = 65536;

constexpr std::u16string_view kTitlePrefix = u"圆曲线里程坐标数据记录   ";
constexpr std::u16string_view kTitleDateTimeGap = u"   ";
constexpr std::u16string_view kCaptionGap = u"  ";

struct Heading {
  std::u16string_view text;
  int width;  // characters of the standard font
};
// Column 8 is the stakes' central angle; the sheet has always headed it "转角".
constexpr Heading kHeadings[] = {
    {u"桩号 里程", 9},  {u"左桩X坐标", 11},    {u"左桩Y坐标", 11},
    {u"中桩X坐标", 11}, {u"中桩Y坐标", 11},    {u"右桩X坐标", 11},
    {u"右桩Y坐标", 11}, {u"转角(度分秒)", 13}, {u"方位角(度分秒)", 13},
};

struct ParameterCell {
  int rowOffset;
  int column;
  CaptionedText ExportParameters::*field;
};
constexpr ParameterCell kParameterCells[] = {
    {2, 1, &ExportParameters::startChainage}, {3, 1, &ExportParameters::endChainage},
    {2, 4, &ExportParameters::zyX},           {3, 4, &ExportParameters::jdX},
    {2, 8, &ExportParameters::zyY},           {3, 8, &ExportParameters::jdY},
    {4, 1, &ExportParameters::radius},        {4, 4, &ExportParameters::tangentAzimuth},
    {5, 1, &ExportParameters::stakeInterval}, {6, 1, &ExportParameters::leftOffset},
    {6, 4, &ExportParameters::rightOffset},
};
constexpr int kHeadingRowOffset = 7;
constexpr int kFirstBlockColumn = 1;
constexpr int kLastBlockColumn = 9;

// A failure that leaves the workbook as it was; carries the reason for the user.
struct ExportRefused {
  std::u16string reason;
};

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
// that no earlier block is overwritten.
std::int32_t baseRowOf(const xls::Sheet& sheet) {
  const std::optional<std::int32_t> cell =
      nextRowNumber(sheet.value(kNextRowCellRow, kNextRowCellColumn));
  if (cell && *cell != 0) return *cell;
  const int lastUsed = sheet.lastUsedRow(kFirstBlockColumn, kLastBlockColumn);
  if (!cell && lastUsed > 0) return lastUsed + 1;
  return 1;  // 0 stands for a sheet without blocks: the first title goes to row 2
}

std::u16string reasonFor(const xls::WorkbookError& error) {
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
      return u"工作簿中没有工作表“" + std::u16string(kCircularCurveSheet) + u"”。";
    case xls::ErrorKind::Io:
      return u"无法读写该文件（" + detail + u"）。";
    default:
      return u"写入失败（" + detail + u"）。";
  }
}

void writeBlock(xls::Workbook& book, const ExportRequest& request, ExportPlacement& placement) {
  xls::Sheet sheet = book.sheet(kCircularCurveSheet);
  const std::int32_t b = baseRowOf(sheet);
  const std::int32_t d = request.table ? request.table->rowCount() : 0;
  const std::int64_t lastRow = std::int64_t{b} + kHeadingRowOffset + (d >= 1 ? d : 0);
  if (lastRow > kLastSheetRow) {
    throw ExportRefused{u"这一组数据需写到第 " + fromUtf8(std::to_string(lastRow)) +
                        u" 行，超出了工作表的最后一行（第 65536 行）。"};
  }

  std::u16string title(kTitlePrefix);
  title += request.timestamp.date;
  title += kTitleDateTimeGap;
  title += request.timestamp.time;
  sheet.setText(b + 1, 2, title);

  for (const ParameterCell& cell : kParameterCells) {
    const CaptionedText& field = request.parameters.*cell.field;
    std::u16string text = field.caption;
    text += kCaptionGap;
    text += field.text;
    sheet.setText(b + cell.rowOffset, cell.column, text);
  }

  for (int column = 1; column <= kLastBlockColumn; ++column) {
    const Heading& heading = kHeadings[column - 1];
    sheet.setText(b + kHeadingRowOffset, column, heading.text);
    sheet.setColumnWidth(column, heading.width);
  }

  if (request.table) {
    for (std::int32_t i = 1; i <= d; ++i) {
      for (int column = 1; column <= kStakeColumns; ++column) {
        sheet.setText(b + kHeadingRowOffset + i, column, request.table->cell(i, column));
      }
    }
  }

  // The next block's title then lies one untouched row below this block.
  const std::int32_t next = b + kHeadingRowOffset + (d >= 1 ? d + 1 : 1);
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

ExportResult exportToStakeWorkbook(const std::filesystem::path& path,
                                   const ExportRequest& request) {
  ExportResult result;
  ExportPlacement placement;
  try {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
      throw ExportRefused{u"找不到该工作簿文件。"};
    }
    xls::updateWorkbook(path, [&](xls::Workbook& book) { writeBlock(book, request, placement); });
    result.placement = placement;
  } catch (const ExportRefused& refused) {
    result.failure = ExportFailure{path, refused.reason};
  } catch (const xls::WorkbookError& error) {
    result.failure = ExportFailure{path, reasonFor(error)};
  }
  return result;
}

ExportParameters parametersWithWindowCaptions(const CurveFieldTexts& fields,
                                              const CurveResult& result) {
  return {
      {u"圆曲线起点桩号:", fields.startChainage},
      {u"圆曲线终点桩号:", result.endChainageText},
      {u"曲线起点X坐标:", fields.zyX},
      {u"交点X坐标:", fields.jdX},
      {u"曲线起点Y坐标:", fields.zyY},
      {u"交点Y坐标:", fields.jdY},
      {u"曲线半径:", fields.radius},
      {u"切线方位", result.tangentAzimuthText},
      {u"桩  距:", fields.stakeInterval},
      {u"中至左边距:", fields.leftOffset},
      {u"中至右边距:", fields.rightOffset},
  };
}

}  // namespace curvestake
