#include "road_window/measured_point_model.h"

#include <QBrush>
#include <QColor>
#include <array>

#include "road_window/number_text.h"

namespace curvestake::roadui {

namespace {

enum Column { kName, kX, kY, kChainage, kOffset, kWhere, kColumnCount };

constexpr std::array<const char16_t*, kColumnCount> kCaptions{u"点名", u"X",    u"Y",
                                                              u"里程", u"偏距", u"位置"};

constexpr int kDecimals = 4;

QString whereText(const road::Location& location) {
  switch (location.status) {
    case road::LocateStatus::On:
      if (location.offset == 0) return QStringLiteral("中线上");
      return location.offset > 0 ? QStringLiteral("中线右侧") : QStringLiteral("中线左侧");
    case road::LocateStatus::Before:
      return QStringLiteral("起点之前");
    case road::LocateStatus::After:
      return QStringLiteral("终点之后");
  }
  return {};
}

QString cellText(const MeasuredPointRow& point, int column) {
  switch (column) {
    case kName:
      return point.name;
    case kX:
      return fixedText(point.x, kDecimals);
    case kY:
      return fixedText(point.y, kDecimals);
    default:
      break;
  }
  if (!point.location) return {};
  switch (column) {
    case kChainage:
      return fixedText(point.location->chainage, kDecimals);
    case kOffset:
      return fixedText(point.location->offset, kDecimals);
    case kWhere:
      return whereText(*point.location);
    default:
      return {};
  }
}

}  // namespace

int MeasuredPointModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(points_.size());
}

int MeasuredPointModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QVariant MeasuredPointModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const MeasuredPointRow& point = points_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
      return cellText(point, index.column());
    case Qt::TextAlignmentRole:
      return index.column() == kName || index.column() == kWhere
                 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                 : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ForegroundRole:
      return stale_ && index.column() >= kChainage ? QVariant(QBrush(QColor(150, 150, 150)))
                                                   : QVariant();
    default:
      return {};
  }
}

QVariant MeasuredPointModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  if (section < 0 || section >= kColumnCount) return {};
  return QString::fromUtf16(kCaptions[static_cast<std::size_t>(section)]);
}

void MeasuredPointModel::addPoints(std::vector<MeasuredPointRow> points) {
  if (points.empty()) return;
  if (result_) {
    for (MeasuredPointRow& point : points) {
      point.location = result_->alignment.locate(point.x, point.y);
    }
  }
  const int first = rowCount();
  beginInsertRows({}, first, first + static_cast<int>(points.size()) - 1);
  points_.insert(points_.end(), std::make_move_iterator(points.begin()),
                 std::make_move_iterator(points.end()));
  endInsertRows();
}

void MeasuredPointModel::clear() {
  beginResetModel();
  points_.clear();
  endResetModel();
}

void MeasuredPointModel::locateOn(SharedRoadResult result) {
  stale_ = !result;
  if (result) {
    result_ = std::move(result);
    for (MeasuredPointRow& point : points_) {
      point.location = result_->alignment.locate(point.x, point.y);
    }
  }
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1));
}

}  // namespace curvestake::roadui
