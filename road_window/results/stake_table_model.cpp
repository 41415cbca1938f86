#include "road_window/results/stake_table_model.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <array>
#include <cmath>

#include "road_window/texts/angle_text.h"
#include "road_window/texts/number_text.h"

namespace curvestake::roadui {

namespace {

enum Column {
  kName,
  kChainage,
  kX,
  kY,
  kAzimuth,
  kLeftX,
  kLeftY,
  kRightX,
  kRightY,
  kZ,
  kLeftZ,
  kRightZ,
  kElement,
  kColumnCount
};

constexpr std::array<const char*, kColumnCount> kCaptions{
    QT_TRANSLATE_NOOP("ResultTables", "桩名"),     QT_TRANSLATE_NOOP("ResultTables", "里程"),
    QT_TRANSLATE_NOOP("ResultTables", "X"),        QT_TRANSLATE_NOOP("ResultTables", "Y"),
    QT_TRANSLATE_NOOP("ResultTables", "方位角"),   QT_TRANSLATE_NOOP("ResultTables", "左 X"),
    QT_TRANSLATE_NOOP("ResultTables", "左 Y"),     QT_TRANSLATE_NOOP("ResultTables", "右 X"),
    QT_TRANSLATE_NOOP("ResultTables", "右 Y"),     QT_TRANSLATE_NOOP("ResultTables", "设计高程"),
    QT_TRANSLATE_NOOP("ResultTables", "左桩高程"), QT_TRANSLATE_NOOP("ResultTables", "右桩高程"),
    QT_TRANSLATE_NOOP("ResultTables", "线元")};

constexpr std::array<const char16_t*, kColumnCount> kWidest{
    u"ZH JD100",     u"999999.9999",  u"9999999.9999", u"9999999.9999", u"359°59′59.9″",
    u"9999999.9999", u"9999999.9999", u"9999999.9999", u"9999999.9999", u"9999.9999",
    u"9999.9999",    u"9999.9999",    u"缓和曲线"};

constexpr int kCoordinateDecimals = 4;

bool isHeightColumn(int column) {
  return (column >= kZ && column <= kRightZ) || column >= kColumnCount;
}

QString heightText(double elevation) {
  return std::isnan(elevation) ? QString() : fixedText(elevation, kCoordinateDecimals);
}

QString elementText(road::ElementKind kind) {
  switch (kind) {
    case road::ElementKind::Line:
      return QCoreApplication::translate("ResultTables", "直线");
    case road::ElementKind::Spiral:
      return QCoreApplication::translate("ResultTables", "缓和曲线");
    case road::ElementKind::Arc:
      return QCoreApplication::translate("ResultTables", "圆曲线");
  }
  return {};
}

QString cellText(const road::Stake& stake, const road::StakeElevations* heights, int column) {
  switch (column) {
    case kName:
      return QString::fromStdString(stake.name);
    case kChainage:
      return fixedText(stake.chainage, kCoordinateDecimals);
    case kX:
      return fixedText(stake.x, kCoordinateDecimals);
    case kY:
      return fixedText(stake.y, kCoordinateDecimals);
    case kAzimuth:
      return dmsText(stake.azimuth);
    case kLeftX:
      return fixedText(stake.leftX, kCoordinateDecimals);
    case kLeftY:
      return fixedText(stake.leftY, kCoordinateDecimals);
    case kRightX:
      return fixedText(stake.rightX, kCoordinateDecimals);
    case kRightY:
      return fixedText(stake.rightY, kCoordinateDecimals);
    case kZ:
      return heights ? heightText(heights->z) : QString();
    case kLeftZ:
      return heights ? heightText(heights->leftZ) : QString();
    case kRightZ:
      return heights ? heightText(heights->rightZ) : QString();
    case kElement:
      return elementText(stake.element);
    default:
      return {};
  }
}

}  // namespace

int StakeTableModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() || !result_) return 0;
  return static_cast<int>(result_->stakes.size());
}

int StakeTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant StakeTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || !result_) return {};
  const auto row = static_cast<std::size_t>(index.row());
  const road::Stake& stake = result_->stakes[row];
  const int column = columns_[static_cast<std::size_t>(index.column())];
  switch (role) {
    case Qt::DisplayRole:
      if (column >= kColumnCount) {
        return sectionHeightText(row,
                                 sectionColumns_[static_cast<std::size_t>(column - kColumnCount)]);
      }
      return cellText(stake, row < result_->elevations.size() ? &result_->elevations[row] : nullptr,
                      column);
    case Qt::TextAlignmentRole:
      return column == kName || column == kElement ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ForegroundRole:
      return stale_ || (heightsStale_ && isHeightColumn(column))
                 ? QVariant(QBrush(QColor(150, 150, 150)))
                 : QVariant();
    case Qt::FontRole:
      if (stake.isMainPoint && column == kName) {
        QFont bold;
        bold.setBold(true);
        return bold;
      }
      return {};
    default:
      return {};
  }
}

QVariant StakeTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  if (section < 0 || section >= columnCount()) return {};
  const int column = columns_[static_cast<std::size_t>(section)];
  if (column >= kColumnCount) {
    const SectionColumn& point = sectionColumns_[static_cast<std::size_t>(column - kColumnCount)];
    const QString side = point.side == road::SectionSide::Left
                             ? QCoreApplication::translate("ResultTables", "左")
                             : QCoreApplication::translate("ResultTables", "右");
    return side + QStringLiteral(" ") + QString::fromStdString(point.code);
  }
  return QCoreApplication::translate("ResultTables", kCaptions[static_cast<std::size_t>(column)]);
}

QString StakeTableModel::sectionHeightText(std::size_t row, const SectionColumn& column) const {
  if (!lastSection_ || lastSection_->first != row) {
    lastSection_.emplace(row, sectionOfStake(*result_, row).section);
  }
  for (const road::SectionPoint& point : lastSection_->second.points) {
    if (point.side == column.side && point.code == column.code) return heightText(point.z);
  }
  return {};
}

StakeTableModel::StakeTableModel(QObject* parent) : QAbstractTableModel(parent) {
  columns_ = columnsFor(false);
}

std::vector<int> StakeTableModel::columnsFor(bool heights) const {
  std::vector<int> columns;
  for (int column = 0; column < kColumnCount; ++column) {
    if (heights || !isHeightColumn(column)) columns.push_back(column);
  }
  if (heights) {
    for (std::size_t i = 0; i < sectionColumns_.size(); ++i) {
      columns.push_back(kColumnCount + static_cast<int>(i));
    }
  }
  return columns;
}

void StakeTableModel::showResult(SharedRoadResult result, bool heightsStale) {
  beginResetModel();
  result_ = std::move(result);
  lastSection_.reset();
  sectionColumns_.clear();
  if (result_ && result_->staked && result_->staked->road.templateGiven) {
    // From the left edge inward, then from the centre line outward on the right.
    const road::SectionTemplate& parts = result_->staked->road.section.sectionTemplate;
    for (auto part = parts.left.rbegin(); part != parts.left.rend(); ++part) {
      sectionColumns_.push_back({road::SectionSide::Left, part->code});
    }
    for (const road::TemplatePart& part : parts.right) {
      sectionColumns_.push_back({road::SectionSide::Right, part.code});
    }
  }
  columns_ = columnsFor(result_ && result_->profile);
  stale_ = false;
  heightsStale_ = heightsStale;
  endResetModel();
}

void StakeTableModel::setStale(bool stale) {
  if (stale == stale_) return;
  stale_ = stale;
  if (rowCount() > 0) {
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::ForegroundRole});
  }
}

QString StakeTableModel::widestText(int section) const {
  if (section < 0 || section >= columnCount()) return {};
  const int column = columns_[static_cast<std::size_t>(section)];
  if (column >= kColumnCount) return QStringLiteral("9999.9999");
  // The element column is as wide as its longest word in the window's language.
  if (column == kElement) return elementText(road::ElementKind::Spiral);
  return QString::fromUtf16(kWidest[static_cast<std::size_t>(column)]);
}

}  // namespace curvestake::roadui
