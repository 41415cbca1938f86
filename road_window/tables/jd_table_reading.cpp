#include "road_window/tables/jd_table_reading.h"

#include <QCoreApplication>

#include "road_window/tables/point_labels.h"
#include "road_window/texts/number_text.h"

namespace curvestake::roadui {

namespace {

// "JD2：R 未填", "终点 ZD：X “3512,5” 不是数".
TableProblem notANumber(const JdRow& row, int index, int rowCount, int column) {
  const QString caption = QCoreApplication::translate(
      "TableColumns", kJdColumns[static_cast<std::size_t>(column)].caption);
  const QString& text = row.cells[static_cast<std::size_t>(column)];
  const QString what = text.trimmed().isEmpty()
                           ? QCoreApplication::translate("TypedTables", "%1 未填").arg(caption)
                           : QCoreApplication::translate("TypedTables", "%1 “%2” 不是数")
                                 .arg(caption, quotedCellText(text));
  return {index, column,
          QCoreApplication::translate("TypedTables", "%1：%2")
              .arg(jdPointLabel(row.cells[kNameColumn], index, rowCount), what)};
}

}  // namespace

std::variant<road::DesignTable, TableProblem> readJdRows(const std::vector<JdRow>& rows) {
  road::DesignTable table;
  table.points.reserve(rows.size());
  const int count = static_cast<int>(rows.size());
  const int last = count - 1;
  for (int index = 0; index <= last; ++index) {
    const JdRow& row = rows[static_cast<std::size_t>(index)];
    road::DesignPoint point;
    point.name = row.cells[kNameColumn].toStdString();
    const auto x = readNumber(row.cells[kXColumn]);
    if (!x) return notANumber(row, index, count, kXColumn);
    const auto y = readNumber(row.cells[kYColumn]);
    if (!y) return notANumber(row, index, count, kYColumn);
    point.x = *x;
    point.y = *y;
    const bool isJd = index > 0 && index < last;
    if (isJd) {
      const auto radius = readNumber(row.cells[kRadiusColumn]);
      if (!radius) return notANumber(row, index, count, kRadiusColumn);
      point.radius = *radius;
      if (!row.cells[kLsInColumn].isEmpty()) {
        const auto lsIn = readNumber(row.cells[kLsInColumn]);
        if (!lsIn) return notANumber(row, index, count, kLsInColumn);
        point.lsIn = *lsIn;
      }
      point.lsOut = point.lsIn;
      if (!row.cells[kLsOutColumn].isEmpty()) {
        const auto lsOut = readNumber(row.cells[kLsOutColumn]);
        if (!lsOut) return notANumber(row, index, count, kLsOutColumn);
        point.lsOut = *lsOut;
      }
    }
    table.points.push_back(std::move(point));
  }
  return table;
}

std::vector<JdRow> jdRowsOf(const road::DesignTable& table) {
  std::vector<JdRow> rows;
  rows.reserve(table.points.size());
  const std::size_t count = table.points.size();
  for (std::size_t i = 0; i < count; ++i) {
    const road::DesignPoint& point = table.points[i];
    JdRow row;
    row.cells[kNameColumn] = QString::fromStdString(point.name);
    row.cells[kXColumn] = millimetreText(point.x);
    row.cells[kYColumn] = millimetreText(point.y);
    if (i > 0 && i + 1 < count) {
      row.cells[kRadiusColumn] = shortestText(point.radius);
      row.cells[kLsInColumn] = shortestText(point.lsIn);
      row.cells[kLsOutColumn] = shortestText(point.lsOut);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace curvestake::roadui
