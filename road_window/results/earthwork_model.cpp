#include "road_window/results/earthwork_model.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <array>

#include "road_text/chainage_text.h"
#include "road_window/texts/number_text.h"

namespace curvestake::roadui {

namespace {

enum Column { kFrom, kTo, kLength, kCut, kFill, kCutTotal, kFillTotal, kColumnCount };

constexpr std::array<const char*, kColumnCount> kCaptions{
    QT_TRANSLATE_NOOP("EarthworkModel", "起点桩号"),
    QT_TRANSLATE_NOOP("EarthworkModel", "终点桩号"),
    QT_TRANSLATE_NOOP("EarthworkModel", "距离 (m)"),
    QT_TRANSLATE_NOOP("EarthworkModel", "挖方 (m³)"),
    QT_TRANSLATE_NOOP("EarthworkModel", "填方 (m³)"),
    QT_TRANSLATE_NOOP("EarthworkModel", "累计挖方 (m³)"),
    QT_TRANSLATE_NOOP("EarthworkModel", "累计填方 (m³)")};

constexpr int kVolumeDecimals = 2;

QString chainageText(double chainage) {
  return QString::fromStdString(road::chainageText(chainage));
}

// A running total, marked when a stretch without volume lies behind it.
QString totalText(double total, bool complete) {
  const QString text = fixedText(total, kVolumeDecimals);
  return complete ? text : text + QStringLiteral(" *");
}

const std::vector<roadjob::EarthworkRow> kNoRows;

}  // namespace

const std::vector<roadjob::EarthworkRow>& EarthworkModel::rows() const {
  return result_ && result_->staked ? result_->staked->earthwork : kNoRows;
}

int EarthworkModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() || rows().empty()) return 0;
  return static_cast<int>(rows().size()) + 1;  // and the totals
}

int EarthworkModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QVariant EarthworkModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const auto& all = rows();
  const auto row = static_cast<std::size_t>(index.row());
  const bool totals = row == all.size();
  const roadjob::EarthworkRow& last = all.back();
  switch (role) {
    case Qt::DisplayRole: {
      if (totals) {
        switch (index.column()) {
          case kFrom:
            return QCoreApplication::translate("EarthworkModel", "合计");
          case kLength: {
            double length = 0;
            for (const auto& each : all) length += each.length;
            return fixedText(length, 3);
          }
          case kCut:
          case kCutTotal:
            return totalText(last.total.cut, last.totalComplete);
          case kFill:
          case kFillTotal:
            return totalText(last.total.fill, last.totalComplete);
          default:
            return {};
        }
      }
      const roadjob::EarthworkRow& each = all[row];
      switch (index.column()) {
        case kFrom:
          return chainageText(each.from);
        case kTo:
          return chainageText(each.to);
        case kLength:
          return fixedText(each.length, 3);
        case kCut:
          return each.volume ? fixedText(each.volume->cut, kVolumeDecimals) : QString();
        case kFill:
          return each.volume ? fixedText(each.volume->fill, kVolumeDecimals) : QString();
        case kCutTotal:
          return totalText(each.total.cut, each.totalComplete);
        case kFillTotal:
          return totalText(each.total.fill, each.totalComplete);
        default:
          return {};
      }
    }
    case Qt::TextAlignmentRole:
      return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ForegroundRole:
      return stale_ ? QVariant(QBrush(QColor(150, 150, 150))) : QVariant();
    case Qt::FontRole:
      if (totals) {
        QFont bold;
        bold.setBold(true);
        return bold;
      }
      return {};
    case Qt::ToolTipRole:
      if (!totals && !all[row].volume) {
        return QCoreApplication::translate(
            "EarthworkModel", "两端断面有一侧未求得坡脚或坡口，本段无土方；其后累计不全（*）");
      }
      return {};
    default:
      return {};
  }
}

QVariant EarthworkModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  if (section < 0 || section >= kColumnCount) return {};
  return QCoreApplication::translate("EarthworkModel",
                                     kCaptions[static_cast<std::size_t>(section)]);
}

void EarthworkModel::showResult(SharedRoadResult result) {
  beginResetModel();
  result_ = std::move(result);
  stale_ = false;
  endResetModel();
}

void EarthworkModel::setStale(bool stale) {
  if (stale == stale_) return;
  stale_ = stale;
  if (rowCount() > 0) {
    emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1), {Qt::ForegroundRole});
  }
}

}  // namespace curvestake::roadui
