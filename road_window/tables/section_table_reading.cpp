#include "road_window/tables/section_table_reading.h"

#include <QCoreApplication>
#include <optional>

#include "road_text/number_reading.h"
#include "road_window/tables/profile_table_reading.h"
#include "road_window/texts/number_text.h"

namespace curvestake::roadui {

namespace {

// "横断面模板第 2 行：宽度 未填", "超高加宽表第 3 行：左横坡 “6‰” 不是数".
TableProblem notANumber(const QString& table, std::span<const TableColumn> columns,
                        const QString& text, int row, int column) {
  const QString caption = QCoreApplication::translate(
      "TableColumns", columns[static_cast<std::size_t>(column)].caption);
  const QString what = text.trimmed().isEmpty()
                           ? QCoreApplication::translate("TypedTables", "%1 未填").arg(caption)
                           : QCoreApplication::translate("TypedTables", "%1 “%2” 不是数")
                                 .arg(caption, quotedCellText(text));
  return {row, column,
          QCoreApplication::translate("TypedTables", "%1第 %2 行：%3")
              .arg(table)
              .arg(row + 1)
              .arg(what)};
}

// A slope as design tables write it: "-2", "-2%", " 6 % ".
std::optional<double> readPercent(const QString& text) {
  QString trimmed = text.trimmed();
  if (trimmed.endsWith(QLatin1Char('%'))) trimmed.chop(1);
  return readNumber(trimmed);
}

std::optional<double> readChainageCell(const QString& text) {
  const road::NumberReading cell = road::readChainage(text.toStdString());
  if (cell.status != road::NumberStatus::Number) return std::nullopt;
  return cell.value;
}

}  // namespace

std::variant<std::vector<road::TemplateRow>, TableProblem> readTemplateRows(
    const std::vector<TemplateTextRow>& rows) {
  const QString table = QCoreApplication::translate("TypedTables", "横断面模板");
  std::vector<road::TemplateRow> read;
  read.reserve(rows.size());
  for (std::size_t index = 0; index < rows.size(); ++index) {
    const auto& cells = rows[index].cells;
    const int row = static_cast<int>(index);
    road::TemplateRow out;
    out.side = cells[kTemplateSideColumn].trimmed().toStdString();
    out.code = cells[kTemplateCodeColumn].trimmed().toStdString();
    const auto width = readNumber(cells[kTemplateWidthColumn]);
    if (!width) {
      return notANumber(table, kTemplateColumns, cells[kTemplateWidthColumn], row,
                        kTemplateWidthColumn);
    }
    const auto slope = readPercent(cells[kTemplateSlopeColumn]);
    if (!slope) {
      return notANumber(table, kTemplateColumns, cells[kTemplateSlopeColumn], row,
                        kTemplateSlopeColumn);
    }
    out.width = *width;
    out.slopePercent = *slope;
    out.rotates = cells[kTemplateRotatesColumn].trimmed().toStdString();
    out.widens = cells[kTemplateWidensColumn].trimmed().toStdString();
    out.sourceRow = row + 1;
    read.push_back(std::move(out));
  }
  return read;
}

std::variant<std::vector<road::SuperelevationRow>, TableProblem> readSuperelevationRows(
    const std::vector<SuperelevationTextRow>& rows) {
  const QString table = QCoreApplication::translate("TypedTables", "超高加宽表");
  std::vector<road::SuperelevationRow> read;
  read.reserve(rows.size());
  for (std::size_t index = 0; index < rows.size(); ++index) {
    const auto& cells = rows[index].cells;
    const int row = static_cast<int>(index);
    auto refuse = [&](int column) {
      return notANumber(table, kSuperelevationColumns, cells[static_cast<std::size_t>(column)], row,
                        column);
    };
    const auto chainage = readChainageCell(cells[kSuperChainageColumn]);
    if (!chainage) return refuse(kSuperChainageColumn);
    const auto left = readPercent(cells[kSuperLeftColumn]);
    if (!left) return refuse(kSuperLeftColumn);
    const auto right = readPercent(cells[kSuperRightColumn]);
    if (!right) return refuse(kSuperRightColumn);
    road::SuperelevationRow out;
    out.chainage = *chainage;
    out.leftPercent = *left;
    out.rightPercent = *right;
    for (const int column : {kSuperLeftWideningColumn, kSuperRightWideningColumn}) {
      const QString& text = cells[static_cast<std::size_t>(column)];
      const auto widening =
          text.trimmed().isEmpty() ? std::optional<double>(0.0) : readNumber(text);
      if (!widening) return refuse(column);
      (column == kSuperLeftWideningColumn ? out.leftWidening : out.rightWidening) = *widening;
    }
    out.sourceRow = row + 1;
    read.push_back(out);
  }
  return read;
}

std::vector<TemplateTextRow> templateTextRowsOf(const std::vector<road::TemplateRow>& rows) {
  std::vector<TemplateTextRow> texts;
  texts.reserve(rows.size());
  for (const road::TemplateRow& row : rows) {
    texts.push_back({{QString::fromStdString(row.side), QString::fromStdString(row.code),
                      shortestText(row.width), shortestText(row.slopePercent),
                      QString::fromStdString(row.rotates), QString::fromStdString(row.widens)}});
  }
  return texts;
}

std::vector<SuperelevationTextRow> superelevationTextRowsOf(
    const std::vector<road::SuperelevationRow>& rows) {
  std::vector<SuperelevationTextRow> texts;
  texts.reserve(rows.size());
  for (const road::SuperelevationRow& row : rows) {
    auto widening = [](double value) { return value == 0 ? QString() : shortestText(value); };
    texts.push_back({{chainageCellText(row.chainage), shortestText(row.leftPercent),
                      shortestText(row.rightPercent), widening(row.leftWidening),
                      widening(row.rightWidening)}});
  }
  return texts;
}

}  // namespace curvestake::roadui
