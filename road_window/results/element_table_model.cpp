#include "road_window/results/element_table_model.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <array>

#include "road_text/chainage_text.h"
#include "road_window/texts/angle_text.h"
#include "road_window/texts/number_text.h"

namespace curvestake::roadui {

namespace {

enum Column {
  kJd,
  kTurn,
  kDeflection,
  kRadius,
  kLsIn,
  kLsOut,
  kTIn,
  kTOut,
  kLength,
  kExternal,
  kDifference,
  kStartPoint,
  kHy,
  kQz,
  kYh,
  kEndPoint,
  kColumnCount
};

constexpr std::array<const char*, kColumnCount> kCaptions{
    QT_TRANSLATE_NOOP("ResultTables", "交点"),   QT_TRANSLATE_NOOP("ResultTables", "转向"),
    QT_TRANSLATE_NOOP("ResultTables", "转角 α"), QT_TRANSLATE_NOOP("ResultTables", "R"),
    QT_TRANSLATE_NOOP("ResultTables", "Ls1"),    QT_TRANSLATE_NOOP("ResultTables", "Ls2"),
    QT_TRANSLATE_NOOP("ResultTables", "T1"),     QT_TRANSLATE_NOOP("ResultTables", "T2"),
    QT_TRANSLATE_NOOP("ResultTables", "L"),      QT_TRANSLATE_NOOP("ResultTables", "E"),
    QT_TRANSLATE_NOOP("ResultTables", "D"),      QT_TRANSLATE_NOOP("ResultTables", "ZH (ZY)"),
    QT_TRANSLATE_NOOP("ResultTables", "HY"),     QT_TRANSLATE_NOOP("ResultTables", "QZ"),
    QT_TRANSLATE_NOOP("ResultTables", "YH"),     QT_TRANSLATE_NOOP("ResultTables", "HZ (YZ)")};

constexpr int kLengthDecimals = 3;

// The column that shows a main point, by its code; ZY and YZ share the columns of ZH and HZ,
// which they take the place of on a curve without transitions.
int mainPointColumn(const std::string& code) {
  if (code == "ZH" || code == "ZY") return kStartPoint;
  if (code == "HY") return kHy;
  if (code == "QZ") return kQz;
  if (code == "YH") return kYh;
  if (code == "HZ" || code == "YZ") return kEndPoint;
  return -1;
}

QString turnText(road::Turn turn) {
  switch (turn) {
    case road::Turn::Left:
      return QCoreApplication::translate("ResultTables", "左");
    case road::Turn::Right:
      return QCoreApplication::translate("ResultTables", "右");
    case road::Turn::None:
      return QStringLiteral("—");
  }
  return {};
}

}  // namespace

int ElementTableModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() || !result_) return 0;
  return static_cast<int>(result_->alignment.curves().size());
}

int ElementTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QString ElementTableModel::text(const road::CurveElements& curve, int column) const {
  switch (column) {
    case kJd:
      return QString::fromStdString(curve.name);
    case kTurn:
      return turnText(curve.turn);
    case kDeflection:
      return dmsText(curve.deflection);
    case kRadius:
      return fixedText(curve.radius, kLengthDecimals);
    case kLsIn:
      return fixedText(curve.lsIn, kLengthDecimals);
    case kLsOut:
      return fixedText(curve.lsOut, kLengthDecimals);
    case kTIn:
      return fixedText(curve.tIn, kLengthDecimals);
    case kTOut:
      return fixedText(curve.tOut, kLengthDecimals);
    case kLength:
      return fixedText(curve.curveLength, kLengthDecimals);
    case kExternal:
      return fixedText(curve.external, kLengthDecimals);
    case kDifference:
      return fixedText(curve.difference, kLengthDecimals);
    default:
      break;
  }
  for (const road::MainPoint& point : curve.mainPoints) {
    if (mainPointColumn(point.code) == column) {
      return QString::fromStdString(road::chainageText(point.chainage));
    }
  }
  return {};
}

QVariant ElementTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || !result_) return {};
  const auto& curve = result_->alignment.curves()[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
      return text(curve, index.column());
    case Qt::TextAlignmentRole:
      return index.column() <= kTurn ? QVariant(Qt::AlignCenter)
                                     : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ForegroundRole:
      return stale_ ? QVariant(QBrush(QColor(150, 150, 150))) : QVariant();
    default:
      return {};
  }
}

QVariant ElementTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  if (section < 0 || section >= kColumnCount) return {};
  return QCoreApplication::translate("ResultTables", kCaptions[static_cast<std::size_t>(section)]);
}

void ElementTableModel::showResult(SharedRoadResult result) {
  beginResetModel();
  result_ = std::move(result);
  stale_ = false;
  endResetModel();
}

void ElementTableModel::setStale(bool stale) {
  if (stale == stale_) return;
  stale_ = stale;
  if (rowCount() > 0) {
    emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1), {Qt::ForegroundRole});
  }
}

}  // namespace curvestake::roadui
