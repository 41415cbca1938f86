#include "road_window/results/slope_stake_model.h"

#include <QBrush>
#include <QColor>
#include <cmath>

#include "road_text/chainage_text.h"
#include "road_window/document/slope_stake_text.h"
#include "road_window/texts/number_text.h"

namespace curvestake::roadui {

namespace {

constexpr int kDecimals = 3;  // offsets, heights and moves to the millimetre, as the report's

QString caption(int column) {
  switch (column) {
    case SlopeStakeModel::kName:
      return SlopeStakeModel::tr("点名");
    case SlopeStakeModel::kChainage:
      return SlopeStakeModel::tr("桩号");
    case SlopeStakeModel::kOffset:
      return SlopeStakeModel::tr("偏距");
    case SlopeStakeModel::kSide:
      return SlopeStakeModel::tr("侧");
    case SlopeStakeModel::kKind:
      return SlopeStakeModel::tr("填挖");
    case SlopeStakeModel::kHingeOffset:
      return SlopeStakeModel::tr("铰点偏距");
    case SlopeStakeModel::kHingeZ:
      return SlopeStakeModel::tr("铰点高程");
    case SlopeStakeModel::kCatch:
      return SlopeStakeModel::tr("坡脚/坡口估计（距中线）");
    case SlopeStakeModel::kMove:
      return SlopeStakeModel::tr("移动（+向外）");
    case SlopeStakeModel::kInstruction:
      return SlopeStakeModel::tr("放样指示");
    default:
      return {};
  }
}

QString cellText(const SlopeStakeRow& point, int row, int column) {
  if (column == SlopeStakeModel::kName) {
    return point.name.isEmpty() ? QString::number(row + 1) : point.name;
  }
  if (!point.answer) return {};
  const roadjob::SlopeStakeAnswer& answer = *point.answer;
  if (column == SlopeStakeModel::kInstruction) return slopeStakeInstruction(answer);
  // A point off the road has a chainage and offset along the road's extended ends, but no
  // place beside it to stake: it gets no numbers.
  if (answer.location.status != road::LocateStatus::On) return {};
  switch (column) {
    case SlopeStakeModel::kChainage:
      return QString::fromStdString(road::chainageText(answer.chainage));
    case SlopeStakeModel::kOffset:
      return fixedText(answer.location.offset, kDecimals);
    default:
      break;
  }
  if (!answer.stake) return {};
  const earthwork::SlopeStake& stake = *answer.stake;
  switch (column) {
    case SlopeStakeModel::kSide:
      return slopeSideText(stake.side);
    case SlopeStakeModel::kKind:
      return slopeKindText(stake.kind);
    case SlopeStakeModel::kHingeOffset:
      return fixedText(stake.hinge.offset, kDecimals);
    case SlopeStakeModel::kHingeZ:
      return fixedText(stake.hinge.z, kDecimals);
    case SlopeStakeModel::kCatch:
      return stake.catchDistance ? fixedText(*stake.catchDistance, kDecimals) : QString();
    case SlopeStakeModel::kMove:
      return stake.move ? fixedText(*stake.move, kDecimals) : QString();
    default:
      return {};
  }
}

}  // namespace

int SlopeStakeModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : shownRows_;
}

int SlopeStakeModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QVariant SlopeStakeModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const SlopeStakeRow& point = (*points_)[static_cast<std::size_t>(index.row())];
  const int column = index.column();
  switch (role) {
    case Qt::DisplayRole:
      return cellText(point, index.row(), column);
    case Qt::TextAlignmentRole:
      return column == kName || column == kSide || column == kKind || column == kInstruction
                 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                 : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ForegroundRole:
      if (stale_ && column != kName) return QBrush(QColor(150, 150, 150));
      if (column == kInstruction && point.answer && !slopeStakeHasAnswer(*point.answer)) {
        return QBrush(QColor(170, 0, 0));
      }
      return {};
    case Qt::ToolTipRole:
      if (column == kCatch) {
        return tr(
            "把地面当作在测点高程上水平，按各级边坡求得的坡脚（填方）或坡口（挖方）到中线的距离");
      }
      if (column == kMove) return tr("估计距离减测点到中线的距离：正为向外移，负为向内移");
      return {};
    default:
      return {};
  }
}

QVariant SlopeStakeModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  return caption(section);
}

void SlopeStakeModel::showPoints(const std::vector<SlopeStakeRow>* points, bool stale) {
  stale_ = stale;
  const int count = points ? static_cast<int>(points->size()) : 0;
  if (points != points_ || count != shownRows_) {
    // Points are added at the end or all cleared: a few dozen rows, answered anew.
    beginResetModel();
    points_ = points;
    shownRows_ = count;
    endResetModel();
    return;
  }
  if (count > 0) emit dataChanged(index(0, 0), index(count - 1, kColumnCount - 1));
}

}  // namespace curvestake::roadui
