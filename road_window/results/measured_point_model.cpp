#include "road_window/results/measured_point_model.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <array>
#include <cmath>

#include "road_text/chainage_text.h"
#include "road_window/texts/number_text.h"

namespace curvestake::roadui {

namespace {

enum Column { kName, kX, kY, kZ, kChainage, kOffset, kWhere, kDesignZ, kCutFill, kColumnCount };

constexpr std::array<const char*, kColumnCount> kCaptions{
    QT_TRANSLATE_NOOP("ResultTables", "点名"), QT_TRANSLATE_NOOP("ResultTables", "X"),
    QT_TRANSLATE_NOOP("ResultTables", "Y"),    QT_TRANSLATE_NOOP("ResultTables", "Z"),
    QT_TRANSLATE_NOOP("ResultTables", "里程"), QT_TRANSLATE_NOOP("ResultTables", "偏距"),
    QT_TRANSLATE_NOOP("ResultTables", "位置"), QT_TRANSLATE_NOOP("ResultTables", "设计高程"),
    QT_TRANSLATE_NOOP("ResultTables", "挖/填")};

constexpr int kDecimals = 4;
constexpr int kHeightDecimals = 3;

bool isHeightColumn(int column) { return column == kDesignZ || column == kCutFill; }

QString whereText(const road::Location& location) {
  switch (location.status) {
    case road::LocateStatus::On:
      if (location.offset == 0) return QCoreApplication::translate("ResultTables", "中线上");
      return location.offset > 0 ? QCoreApplication::translate("ResultTables", "中线右侧")
                                 : QCoreApplication::translate("ResultTables", "中线左侧");
    case road::LocateStatus::Before:
      return QCoreApplication::translate("ResultTables", "起点之前");
    case road::LocateStatus::After:
      return QCoreApplication::translate("ResultTables", "终点之后");
  }
  return {};
}

// "挖 0.123" where the ground stands above the design, "填 0.456" where it lies below.
QString cutFillText(double cutFill) {
  if (std::isnan(cutFill)) return {};
  const QString amount = fixedText(std::abs(cutFill), kHeightDecimals);
  if (amount == fixedText(0, kHeightDecimals)) return amount;
  return (cutFill > 0 ? QCoreApplication::translate("ResultTables", "挖 ")
                      : QCoreApplication::translate("ResultTables", "填 ")) +
         amount;
}

QString cellText(const MeasuredPointRow& point, int column) {
  switch (column) {
    case kName:
      return point.name;
    case kX:
      return fixedText(point.x, kDecimals);
    case kY:
      return fixedText(point.y, kDecimals);
    case kZ:
      return point.z ? fixedText(*point.z, kHeightDecimals) : QString();
    default:
      break;
  }
  if (!point.placed) return {};
  const roadjob::PlacedPoint& placed = *point.placed;
  switch (column) {
    case kChainage:  // as stakes are named, so that a point is found among them
      return QString::fromStdString(road::chainageText(placed.chainage, kDecimals));
    case kOffset:
      return fixedText(placed.location.offset, kDecimals);
    case kWhere:
      return whereText(placed.location);
    case kDesignZ:
      return std::isnan(placed.designZ) ? QString() : fixedText(placed.designZ, kHeightDecimals);
    case kCutFill:
      return cutFillText(placed.cutFill);
    default:
      return {};
  }
}

}  // namespace

int MeasuredPointModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : shownRows_;
}

int MeasuredPointModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QVariant MeasuredPointModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const MeasuredPointRow& point = (*points_)[static_cast<std::size_t>(index.row())];
  const int column = index.column();
  switch (role) {
    case Qt::DisplayRole:
      return cellText(point, column);
    case Qt::TextAlignmentRole:
      return column == kName || column == kWhere ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                                 : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ForegroundRole:
      if ((stale_ && column >= kChainage) || (heightsStale_ && isHeightColumn(column))) {
        return QBrush(QColor(150, 150, 150));
      }
      if (column == kCutFill && !stale_ && !heightsStale_ && point.placed) {
        const double amount = point.placed->cutFill;
        if (amount > 0) return QBrush(QColor(160, 70, 0));  // cut: earth brown
        if (amount < 0) return QBrush(QColor(0, 90, 170));  // fill: blue
      }
      return {};
    case Qt::ToolTipRole:
      if (column == kCutFill)
        return QCoreApplication::translate("ResultTables",
                                           "挖/填 = 实测 Z − 设计高程：正为挖，负为填");
      return {};
    default:
      return {};
  }
}

QVariant MeasuredPointModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  if (section < 0 || section >= kColumnCount) return {};
  return QCoreApplication::translate("ResultTables", kCaptions[static_cast<std::size_t>(section)]);
}

void MeasuredPointModel::showPoints(const std::vector<MeasuredPointRow>* points, bool stale,
                                    bool heightsStale) {
  stale_ = stale;
  heightsStale_ = heightsStale;
  const int count = points ? static_cast<int>(points->size()) : 0;
  if (points != points_ || count != shownRows_) {
    // Points are added at the end or all cleared: a few hundred rows, answered anew.
    beginResetModel();
    points_ = points;
    shownRows_ = count;
    endResetModel();
    return;
  }
  if (count > 0) emit dataChanged(index(0, 0), index(count - 1, kColumnCount - 1));
}

}  // namespace curvestake::roadui
