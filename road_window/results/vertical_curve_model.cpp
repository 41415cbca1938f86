#include "road_window/results/vertical_curve_model.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <array>

#include "road_text/chainage_text.h"
#include "road_window/texts/number_text.h"

namespace curvestake::roadui {

namespace {

enum Column {
  kChainage,
  kElevation,
  kGradeIn,
  kGradeOut,
  kOmega,
  kShape,
  kRadius,
  kLength,
  kTangent,
  kExternal,
  kStartChainage,
  kStartElevation,
  kEndChainage,
  kEndElevation,
  kExtremeChainage,
  kExtremeElevation,
  kColumnCount
};

constexpr std::array<const char*, kColumnCount> kCaptions{
    QT_TRANSLATE_NOOP("ResultTables", "变坡点桩号"),
    QT_TRANSLATE_NOOP("ResultTables", "高程"),
    QT_TRANSLATE_NOOP("ResultTables", "i1 (%)"),
    QT_TRANSLATE_NOOP("ResultTables", "i2 (%)"),
    QT_TRANSLATE_NOOP("ResultTables", "ω (%)"),
    QT_TRANSLATE_NOOP("ResultTables", "凸/凹"),
    QT_TRANSLATE_NOOP("ResultTables", "R"),
    QT_TRANSLATE_NOOP("ResultTables", "L"),
    QT_TRANSLATE_NOOP("ResultTables", "T"),
    QT_TRANSLATE_NOOP("ResultTables", "E"),
    QT_TRANSLATE_NOOP("ResultTables", "起点桩号"),
    QT_TRANSLATE_NOOP("ResultTables", "起点高程"),
    QT_TRANSLATE_NOOP("ResultTables", "终点桩号"),
    QT_TRANSLATE_NOOP("ResultTables", "终点高程"),
    QT_TRANSLATE_NOOP("ResultTables", "极值点桩号"),
    QT_TRANSLATE_NOOP("ResultTables", "极值点高程")};

constexpr double kPercent = 100;
constexpr int kGradeDecimals = 4;   // % : a grade to 1e-6, a millimetre in a kilometre
constexpr int kLengthDecimals = 3;  // m

QString kText(double chainage) { return QString::fromStdString(road::chainageText(chainage, 3)); }

QString shapeText(road::CurveShape shape) {
  switch (shape) {
    case road::CurveShape::Convex:
      return QCoreApplication::translate("ResultTables", "凸");
    case road::CurveShape::Concave:
      return QCoreApplication::translate("ResultTables", "凹");
    case road::CurveShape::None:
      return QStringLiteral("—");
  }
  return {};
}

QString cellText(const road::VerticalCurve& curve, int column) {
  const bool hasCurve = curve.shape != road::CurveShape::None;
  switch (column) {
    case kChainage:
      return kText(curve.pvi.chainage);
    case kElevation:
      return fixedText(curve.pvi.elevation, kLengthDecimals);
    case kGradeIn:
      return fixedText(curve.gradeIn * kPercent, kGradeDecimals);
    case kGradeOut:
      return fixedText(curve.gradeOut * kPercent, kGradeDecimals);
    case kOmega:
      return fixedText(curve.omega * kPercent, kGradeDecimals);
    case kShape:
      return shapeText(curve.shape);
    default:
      break;
  }
  if (!hasCurve) return {};
  switch (column) {
    case kRadius:
      return fixedText(curve.radius, kLengthDecimals);
    case kLength:
      return fixedText(curve.length, kLengthDecimals);
    case kTangent:
      return fixedText(curve.tangent, kLengthDecimals);
    case kExternal:
      return fixedText(curve.external, kLengthDecimals);
    case kStartChainage:
      return kText(curve.start.chainage);
    case kStartElevation:
      return fixedText(curve.start.elevation, kLengthDecimals);
    case kEndChainage:
      return kText(curve.end.chainage);
    case kEndElevation:
      return fixedText(curve.end.elevation, kLengthDecimals);
    case kExtremeChainage:
      return curve.extreme ? kText(curve.extreme->chainage) : QString();
    case kExtremeElevation:
      return curve.extreme ? fixedText(curve.extreme->elevation, kLengthDecimals) : QString();
    default:
      return {};
  }
}

}  // namespace

int VerticalCurveModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() || !profile_) return 0;
  return static_cast<int>(profile_->curves.size());
}

int VerticalCurveModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QVariant VerticalCurveModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || !profile_) return {};
  const road::VerticalCurve& curve = profile_->curves[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
      return cellText(curve, index.column());
    case Qt::TextAlignmentRole:
      return index.column() == kShape ? QVariant(Qt::AlignCenter)
                                      : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ForegroundRole:
      return stale_ ? QVariant(QBrush(QColor(150, 150, 150))) : QVariant();
    default:
      return {};
  }
}

QVariant VerticalCurveModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  if (section < 0 || section >= kColumnCount) return {};
  return QCoreApplication::translate("ResultTables", kCaptions[static_cast<std::size_t>(section)]);
}

void VerticalCurveModel::showProfile(SharedProfile profile, bool stale) {
  beginResetModel();
  profile_ = std::move(profile);
  stale_ = stale;
  endResetModel();
}

}  // namespace curvestake::roadui
