#include "road_window/tables/profile_table_reading.h"

#include <QCoreApplication>

#include "road_text/chainage_text.h"
#include "road_text/number_reading.h"
#include "road_window/tables/point_labels.h"
#include "road_window/texts/number_text.h"

namespace curvestake::roadui {

namespace {

// "变坡点 K1+450：高程 未填", "终点 K4+610：桩号 “K4+61O” 不是数".
TableProblem notANumber(const ProfileRow& row, int index, int rowCount, int column) {
  const QString caption = QCoreApplication::translate(
      "TableColumns", kProfileColumns[static_cast<std::size_t>(column)].caption);
  const QString& text = row.cells[static_cast<std::size_t>(column)];
  const QString what = text.trimmed().isEmpty()
                           ? QCoreApplication::translate("TypedTables", "%1 未填").arg(caption)
                           : QCoreApplication::translate("TypedTables", "%1 “%2” 不是数")
                                 .arg(caption, quotedCellText(text));
  const QString point = profilePointLabel(row.cells[kProfileChainageColumn], index, rowCount);
  return {index, column, QCoreApplication::translate("TypedTables", "%1：%2").arg(point, what)};
}

std::optional<double> readChainage(const QString& text) {
  const road::NumberReading cell = road::readChainage(text.toStdString());
  if (cell.status != road::NumberStatus::Number) return std::nullopt;
  return cell.value;
}

// An empty R or L cell is no curve given that way.
std::optional<double> readCurveCell(const QString& text) {
  if (text.trimmed().isEmpty()) return 0.0;
  return readNumber(text);
}

}  // namespace

QString chainageCellText(double chainage) {
  constexpr int kLeastDecimals = 3;
  constexpr int kMostDecimals = 9;  // what chainageText writes at most
  for (int decimals = kLeastDecimals; decimals <= kMostDecimals; ++decimals) {
    const QString kForm = QString::fromStdString(road::chainageText(chainage, decimals));
    if (readChainage(kForm) == chainage) return kForm;
  }
  return shortestText(chainage);
}

std::variant<road::ProfileTable, TableProblem> readProfileRows(
    const std::vector<ProfileRow>& rows) {
  road::ProfileTable table;
  table.points.reserve(rows.size());
  const int count = static_cast<int>(rows.size());
  const int last = count - 1;
  for (int index = 0; index <= last; ++index) {
    const ProfileRow& row = rows[static_cast<std::size_t>(index)];
    road::ProfilePoint point;
    point.name = row.cells[kProfileChainageColumn].trimmed().toStdString();
    const auto chainage = readChainage(row.cells[kProfileChainageColumn]);
    if (!chainage) return notANumber(row, index, count, kProfileChainageColumn);
    const auto elevation = readNumber(row.cells[kProfileElevationColumn]);
    if (!elevation) return notANumber(row, index, count, kProfileElevationColumn);
    point.chainage = *chainage;
    point.elevation = *elevation;
    if (index > 0 && index < last) {
      const auto radius = readCurveCell(row.cells[kProfileRadiusColumn]);
      if (!radius) return notANumber(row, index, count, kProfileRadiusColumn);
      const auto length = readCurveCell(row.cells[kProfileLengthColumn]);
      if (!length) return notANumber(row, index, count, kProfileLengthColumn);
      point.radius = *radius;
      point.length = *length;
    }
    table.points.push_back(std::move(point));
  }
  return table;
}

std::vector<ProfileRow> profileRowsOf(const road::ProfileTable& table) {
  std::vector<ProfileRow> rows;
  rows.reserve(table.points.size());
  const std::size_t count = table.points.size();
  for (std::size_t i = 0; i < count; ++i) {
    const road::ProfilePoint& point = table.points[i];
    ProfileRow row;
    row.cells[kProfileChainageColumn] = chainageCellText(point.chainage);
    row.cells[kProfileElevationColumn] = millimetreText(point.elevation);
    if (i > 0 && i + 1 < count) {
      if (point.radius > 0) row.cells[kProfileRadiusColumn] = shortestText(point.radius);
      if (point.length > 0) row.cells[kProfileLengthColumn] = shortestText(point.length);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace curvestake::roadui
