#include "road_window/tables/element_table_reading.h"

#include <QCoreApplication>
#include <cmath>
#include <numbers>
#include <string>

#include "alignment_files/angle_cell.h"
#include "alignment_files/element_table_cells.h"
#include "road_text/chainage_text.h"
#include "road_text/number_reading.h"
#include "road_window/tables/point_labels.h"
#include "road_window/texts/number_text.h"

namespace curvestake::roadui {

namespace {

// "线元 A3：长度 “2O” 不是数", "第 1 个线元：转向 “上” 不是左或右".
TableProblem cellProblem(const ElementTextRow& row, int index, int column, const QString& what) {
  const QString caption = QCoreApplication::translate(
      "TableColumns", kElementColumns[static_cast<std::size_t>(column)].caption);
  const QString& text = row.cells[static_cast<std::size_t>(column)];
  const QString reason =
      text.trimmed().isEmpty()
          ? QCoreApplication::translate("ElementTable", "%1 未填").arg(caption)
          : QStringLiteral("%1 “%2” %3").arg(caption, quotedCellText(text), what);
  return {index, column,
          QStringLiteral("%1：%2").arg(elementLabel(row.cells[kElementNameColumn], index), reason)};
}

using Reader = road::NumberReading (*)(std::string_view);

// A cell that may be blank: none when it is, the problem when it holds no value `read` takes.
std::variant<std::optional<double>, TableProblem> optionalCell(const ElementTextRow& row, int index,
                                                               int column, Reader read,
                                                               const QString& expected) {
  const QString text = row.cells[static_cast<std::size_t>(column)].trimmed();
  if (text.isEmpty()) return std::optional<double>();
  const road::NumberReading value = read(text.toStdString());
  if (!value.ok()) return cellProblem(row, index, column, expected);
  return std::optional<double>(value.value);
}

// Seconds of an azimuth with `decimals` decimals: "146°50′55.6″" for one.
QString dmsText(double radians, int decimals) {
  const double scale = std::pow(10.0, decimals);
  const double units = std::round(std::fabs(radians) * (180 / std::numbers::pi) * 3600 * scale);
  const auto whole = static_cast<long long>(units);
  const auto perSecond = static_cast<long long>(scale);
  const long long seconds = whole / perSecond;
  const long long fraction = whole % perSecond;
  const QString sign = radians < 0 && whole != 0 ? QStringLiteral("-") : QString();
  return QStringLiteral("%1%2°%3′%4.%5″")
      .arg(sign)
      .arg(seconds / 3600)
      .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
      .arg(seconds % 60, 2, 10, QLatin1Char('0'))
      .arg(fraction, decimals, 10, QLatin1Char('0'));
}

QString azimuthText(double radians) {
  // Past ten decimals of a second (5e-17 rad) a double's azimuth has no more digits to give.
  constexpr int kMostDecimals = 10;
  if (!std::isfinite(radians) || std::fabs(radians) > 1e6) return shortestText(radians);
  for (int decimals = 1; decimals <= kMostDecimals; ++decimals) {
    const QString text = dmsText(radians, decimals);
    const road::NumberReading back = road::readAzimuth(text.toStdString());
    if (back.ok() && back.value == radians) return text;
  }
  return dmsText(radians, kMostDecimals);
}

QString chainageCellText(double chainage) {
  for (int decimals = 3; decimals <= 9; ++decimals) {
    const std::string text = road::chainageText(chainage, decimals);
    const road::NumberReading back = road::readChainage(text);
    if (back.ok() && back.value == chainage) return QString::fromStdString(text);
  }
  return shortestText(chainage);
}

QString radiusText(const std::optional<double>& radius) {
  if (!radius) return {};
  if (std::isinf(*radius)) return QStringLiteral("∞");
  return millimetreText(*radius);
}

QString optionalText(const std::optional<double>& value, QString (*text)(double)) {
  return value ? text(*value) : QString();
}

}  // namespace

std::variant<road::ElementTable, TableProblem> readElementRows(
    const std::vector<ElementTextRow>& rows) {
  const QString number = QCoreApplication::translate("ElementTable", "不是数");
  const QString radius = QCoreApplication::translate("ElementTable", "不是半径（数，或 ∞）");
  road::ElementTable table;
  table.rows.reserve(rows.size());
  for (int index = 0; index < static_cast<int>(rows.size()); ++index) {
    const ElementTextRow& cells = rows[static_cast<std::size_t>(index)];
    road::ElementRow element;
    element.name = cells.cells[kElementNameColumn].trimmed().toStdString();
    struct Optional {
      int column;
      Reader read;
      const QString& expected;
      std::optional<double> road::ElementRow::*field;
    };
    const QString chainage = QCoreApplication::translate("ElementTable", "不是桩号");
    const QString angle = QCoreApplication::translate("ElementTable", "不是方位角");
    const Optional optionals[] = {
        {kElementChainageColumn, road::readChainage, chainage, &road::ElementRow::chainage},
        {kElementXColumn, road::readNumber, number, &road::ElementRow::x},
        {kElementYColumn, road::readNumber, number, &road::ElementRow::y},
        {kElementAzimuthColumn, road::readAzimuth, angle, &road::ElementRow::azimuth},
        {kElementRadiusStartColumn, road::readElementRadius, radius,
         &road::ElementRow::radiusStart},
        {kElementRadiusEndColumn, road::readElementRadius, radius, &road::ElementRow::radiusEnd},
        {kElementAColumn, road::readNumber, number, &road::ElementRow::a},
    };
    for (const Optional& cell : optionals) {
      auto read = optionalCell(cells, index, cell.column, cell.read, cell.expected);
      if (auto* problem = std::get_if<TableProblem>(&read)) return std::move(*problem);
      element.*cell.field = std::get<std::optional<double>>(read);
    }
    const auto length = readNumber(cells.cells[kElementLengthColumn]);
    if (!length) return cellProblem(cells, index, kElementLengthColumn, number);
    element.length = *length;
    const auto turn = road::readTurn(cells.cells[kElementTurnColumn].toStdString());
    if (!turn)
      return cellProblem(cells, index, kElementTurnColumn,
                         QCoreApplication::translate("ElementTable", "不是左或右"));
    element.turn = *turn;
    table.rows.push_back(std::move(element));
  }
  return table;
}

std::vector<ElementTextRow> elementRowsOf(const road::ElementTable& table) {
  std::vector<ElementTextRow> rows;
  rows.reserve(table.rows.size());
  for (const road::ElementRow& element : table.rows) {
    ElementTextRow row;
    row.cells[kElementNameColumn] = QString::fromStdString(element.name);
    row.cells[kElementChainageColumn] = optionalText(element.chainage, chainageCellText);
    row.cells[kElementXColumn] = optionalText(element.x, millimetreText);
    row.cells[kElementYColumn] = optionalText(element.y, millimetreText);
    row.cells[kElementAzimuthColumn] = optionalText(element.azimuth, azimuthText);
    row.cells[kElementLengthColumn] = millimetreText(element.length);
    row.cells[kElementRadiusStartColumn] = radiusText(element.radiusStart);
    row.cells[kElementRadiusEndColumn] = radiusText(element.radiusEnd);
    row.cells[kElementTurnColumn] =
        element.turn == road::Turn::Left    ? QCoreApplication::translate("ElementTable", "左")
        : element.turn == road::Turn::Right ? QCoreApplication::translate("ElementTable", "右")
                                            : QString();
    row.cells[kElementAColumn] = optionalText(element.a, millimetreText);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace curvestake::roadui
