#include "road_window/tables/point_labels.h"

#include <QCoreApplication>

#include "road_text/chainage_text.h"
#include "road_text/number_reading.h"
#include "road_window/tables/text_table.h"

namespace curvestake::roadui {

namespace {

// A profile point's chainage as a stake list writes it: metres typed as a number become a station
// ("620" → "K0+620"); a K-form or anything else stays as typed.
QString stationText(const QString& chainage) {
  const road::NumberReading metres = road::readNumber(chainage.toStdString());
  if (!metres.ok()) return chainage;
  return QString::fromStdString(road::stationName(metres.value));
}

// The start or the end point, followed by what the table calls it.
QString endLabel(const QString& end, const QString& name) {
  const QString shown = quotedCellText(name);
  return shown.isEmpty() ? end : QStringLiteral("%1 %2").arg(end, shown);
}

}  // namespace

QString jdPointLabel(const QString& name, int row, int rowCount) {
  if (row == 0) return endLabel(QCoreApplication::translate("TypedTables", "起点"), name);
  if (row == rowCount - 1)
    return endLabel(QCoreApplication::translate("TypedTables", "终点"), name);
  const QString shown = quotedCellText(name);
  return shown.isEmpty() ? QStringLiteral("JD%1").arg(row) : shown;
}

QString profilePointLabel(const QString& typedChainage, int row, int rowCount) {
  const QString chainage = stationText(typedChainage);
  if (row == 0) return endLabel(QCoreApplication::translate("TypedTables", "起点"), chainage);
  if (row == rowCount - 1)
    return endLabel(QCoreApplication::translate("TypedTables", "终点"), chainage);
  const QString shown = quotedCellText(chainage);
  return shown.isEmpty() ? QCoreApplication::translate("TypedTables", "第 %1 个变坡点").arg(row)
                         : QCoreApplication::translate("TypedTables", "变坡点 %1").arg(shown);
}

QString elementLabel(const QString& name, int row) {
  const QString shown = quotedCellText(name);
  return shown.isEmpty() ? QCoreApplication::translate("ElementTable", "第 %1 个线元").arg(row + 1)
                         : QCoreApplication::translate("ElementTable", "线元 %1").arg(shown);
}

}  // namespace curvestake::roadui
