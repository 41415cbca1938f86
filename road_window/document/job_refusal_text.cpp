#include "road_window/document/job_refusal_text.h"

#include <QCoreApplication>
#include <cmath>
#include <string_view>
#include <type_traits>

#include "road_text/chainage_text.h"
#include "road_text/dms_text.h"
#include "road_window/document/road_parameters.h"
#include "road_window/tables/element_columns.h"
#include "road_window/tables/point_labels.h"
#include "road_window/texts/number_text.h"

namespace curvestake::roadui {

namespace {

using roadjob::JobInput;
using roadjob::JobRefusal;
using roadjob::RoadJob;

// The caption shown on the window's field for this parameter, read from the field's UTF-16
// description.
QString captionOf(Parameter parameter) { return QString::fromUtf16(fieldOf(parameter).caption); }

QString chainageText(double chainage) {
  return QString::fromStdString(road::chainageText(chainage));
}

// Lengths in a reason, to the millimetre (a JD's overlaps to 0.1 mm, as its elements are shown).
QString metres(double value, int decimals = 3) {
  // Both signs of infinity give the same word, and no unit is added to it.
  if (std::isinf(value)) return QStringLiteral("无穷大");
  return fixedText(value, decimals) + QStringLiteral(" m");
}

QString elementRowLabel(const RoadJob& job, std::size_t row) {
  // Falls back to the element table's translated name when the job has no element table or the row
  // is past its end, so an index that no longer fits still gets a label.
  if (!job.elements || row >= job.elements->rows.size()) {
    return QCoreApplication::translate("ElementTable", "线元表");
  }
  return elementLabel(QString::fromStdString(job.elements->rows[row].name), static_cast<int>(row));
}

QString jdLabel(const RoadJob& job, std::size_t row) {
  // An element road labels its rows from the element table, not from the JD table, whenever the
  // job carries element rows.
  if (job.elements) return elementRowLabel(job, row);
  const auto& points = job.design.points;
  // An index past the end of the JD table gets the table's name instead of a point label.
  if (row >= points.size()) return QStringLiteral("交点表");
  return jdPointLabel(QString::fromStdString(points[row].name), static_cast<int>(row),
                      static_cast<int>(points.size()));
}

QString profileLabel(const RoadJob& job, std::size_t row) {
  // Falls back to the profile table's name when there is no profile or the row is past its last
  // point.
  if (!job.profile || row >= job.profile->points.size()) return QStringLiteral("变坡点表");
  const auto& points = job.profile->points;
  return profilePointLabel(QString::fromStdString(points[row].name), static_cast<int>(row),
                           static_cast<int>(points.size()));
}

// What the refusal is about, as the window labels it: the point, the field, the row.
QString subjectOf(const JobRefusal& refusal, const RoadJob& job) {
  const std::size_t item = refusal.item;
  // item is zero-based, so any ordinal a user sees adds one: item 0 becomes "第 1 个".
  switch (refusal.input) {
    case JobInput::Design:
      return jdLabel(job, item);
    case JobInput::StartChainage:
    case JobInput::Interval:
    case JobInput::LeftOffset:
    case JobInput::RightOffset:
      return {};  // a field's value: the reason names the field with it
    case JobInput::ChainBreaks:
      return QStringLiteral("第 %1 个断链").arg(item + 1);
    // Cross slopes given as one left/right pair are a field, not a table, so no row is named. Only
    // a table of cross slopes names its row.
    case JobInput::CrossSlopes:
      if (!job.crossSlopes || std::holds_alternative<road::SideSlopes>(*job.crossSlopes))
        return {};  // as a field's
      return QStringLiteral("横坡表第 %1 行").arg(item + 1);
    case JobInput::Profile:
      return profileLabel(job, item);
    case JobInput::ExtraStake:
      // An extra stake is named by its chainage when the index is in range; otherwise only the
      // generic word is used.
      if (item < job.extraStakes.size()) {
        return QStringLiteral("加桩 %1").arg(chainageText(job.extraStakes[item].chainage));
      }
      return QStringLiteral("加桩");
    case JobInput::Point:
      // The point's own name from the refusal is preferred, and an unnamed point gets its
      // one-based position.
      if (!refusal.itemName.empty()) {
        return QStringLiteral("测点 %1").arg(QString::fromStdString(refusal.itemName));
      }
      return QStringLiteral("第 %1 个测点").arg(item + 1);
    case JobInput::Template:
      return QStringLiteral("横断面模板第 %1 行").arg(item + 1);
    case JobInput::Superelevation:
      return QStringLiteral("超高加宽表第 %1 行").arg(item + 1);
    case JobInput::LayerDepth:
      return QStringLiteral("路面结构层厚");
    case JobInput::SideSlopes:
      return QStringLiteral("边坡表第 %1 行").arg(item + 1);
    case JobInput::Ground:
      return QStringLiteral("地面线第 %1 行").arg(item + 1);
    case JobInput::SlopeStake:
      // Wanting a profile or side slopes is no one point's fault.
      if (std::holds_alternative<roadjob::NeedsInput>(refusal.reason)) {
        return QCoreApplication::translate("JobRefusal", "边坡放样");
      }
      if (!refusal.itemName.empty()) {
        return QCoreApplication::translate("JobRefusal", "边坡放样点 %1")
            .arg(QString::fromStdString(refusal.itemName));
      }
      return QStringLiteral("第 %1 个边坡放样点").arg(item + 1);
  }
  // Reached only for a value outside the listed enumerators; the empty subject means no prefix is
  // added.
  return {};
}

// A value's name, as the window's columns and fields say it; an element road's by the element
// table's columns.
QString quantityName(std::string_view field, JobInput input, bool elementRoad = false) {
  // For an element road's design fields, the element table's column caption is used when the field
  // maps to a column. elementColumnOfField gives a negative value otherwise, and the generic names
  // below apply instead.
  if (input == JobInput::Design && elementRoad) {
    const int column = elementColumnOfField(std::string(field));
    if (column >= 0) {
      return QString::fromUtf16(kElementColumns[static_cast<std::size_t>(column)].caption);
    }
  }
  struct Name {
    std::string_view field;
    const char16_t* name;
  };
  // The profile's R and L are the vertical curve's; the design table's R, Ls1 and Ls2 its own.
  if (input == JobInput::Profile && field == "radius") return QStringLiteral("竖曲线半径 R");
  // Field keys as the engines report them, mapped to the window's captions; the first matching key
  // wins.
  constexpr Name kNames[] = {
      {"x", u"X"},
      {"y", u"Y"},
      {"z", u"Z"},
      {"radius", u"R"},
      {"ls_in", u"Ls1"},
      {"ls_out", u"Ls2"},
      {"chainage", u"桩号"},
      {"elevation", u"高程"},
      {"length", u"竖曲线长 L"},
      {"back", u"断链前桩号"},
      {"ahead", u"断链后桩号"},
      {"left", u"左横坡"},
      {"right", u"右横坡"},
      {"start_chainage", u"起点里程"},
      {"end_chainage", u"终点里程"},
      {"interval", u"桩距"},
      {"width", u"宽度"},
      {"slope", u"横坡"},
      {"left_widening", u"左加宽"},
      {"right_widening", u"右加宽"},
      {"layer_depth", u"路面结构层厚"},
      {"ratio", u"坡率"},
      {"height", u"每级高度"},
      {"berm", u"平台宽"},
      {"depth", u"沟深"},
      {"inner", u"内侧坡率"},
      {"outer", u"外侧坡率"},
      {"distance", u"平距"},
      {"rise", u"高差"},
      {"centre_elevation", u"中桩地面高程"},
  };
  for (const Name& name : kNames) {
    if (name.field == field) return QString::fromUtf16(name.name);
  }
  // The offset inputs' fields are not in the table, so those inputs take their parameter captions.
  // Any other unknown field is shown as its raw UTF-8 key.
  if (input == JobInput::LeftOffset) return captionOf(Parameter::LeftOffset);
  if (input == JobInput::RightOffset) return captionOf(Parameter::RightOffset);
  return QString::fromUtf8(field.data(), static_cast<qsizetype>(field.size()));
}

QString outOfRangeText(const roadjob::OutOfRange& range, JobInput input, bool elementRoad) {
  // Only the steepest-cross-slope limit is in percent; every other limit is in metres.
  const bool isSlope = range.limit == roadjob::Limit::SteepestCrossSlope;
  // An infinite value ("∞") has no unit.
  const QString unit = std::isinf(range.value) ? QString()
                       : isSlope               ? QStringLiteral(" %")
                                               : QStringLiteral(" m");
  // For example, limit ShortestCurve with field "ls_in", value 5 and bound 10 gives "Ls1 5 m 短于 10
  // m …".
  const QString value = QStringLiteral("%1 %2%3").arg(quantityName(range.field, input, elementRoad),
                                                      messageNumberText(range.value), unit);
  const QString bound = messageNumberText(range.bound);
  switch (range.limit) {
    case roadjob::Limit::LargestCoordinate:
      return QStringLiteral("%1 超出 ±%2 m：再大就算不准毫米").arg(value, bound);
    case roadjob::Limit::ShortestCurve:
      return QStringLiteral("%1 短于 %2 m，放样用不了这么短的曲线（没有时填 0）").arg(value, bound);
    case roadjob::Limit::SteepestCrossSlope:
      return QStringLiteral("%1 超出 ±%2 %").arg(value, bound);
    case roadjob::Limit::SmallestInterval:
      return QStringLiteral("%1 小于最小的 %2 m").arg(value, bound);
    case roadjob::Limit::FlattestSideSlope:
      // A side-slope ratio is quoted bare as 1:n, so the prepared value with its field name and
      // unit is not used here.
      return QStringLiteral("边坡 1:%1 缓于最缓的 1:%2").arg(messageNumberText(range.value), bound);
  }
  // A limit outside the listed ones reports the value alone, with no bound.
  return value;
}

QString designText(const road::BuildError& error, const RoadJob& job) {
  using road::BuildProblem;
  // Named with the design table's wording; elementRoad is left false because element tables are
  // formatted by elementText.
  const QString column = quantityName(error.field, JobInput::Design);
  switch (error.problem) {
    case BuildProblem::TooFewPoints:
      // Tells an empty table apart from one that has only its start point.
      return job.design.points.empty() ? QStringLiteral("交点表至少要有起点和终点")
                                       : QStringLiteral("交点表只有起点，还要有终点");
    case BuildProblem::StartChainageNotFinite:
      return QStringLiteral("起点里程不是有限的数");
    case BuildProblem::NotFinite:
      return QStringLiteral("%1 不是有限的数").arg(column);
    case BuildProblem::NegativeTransition:
      return QStringLiteral("%1 不能为负").arg(column);
    case BuildProblem::TooLarge:
      return QStringLiteral("坐标或曲线的数值太大，无法计算");
    case BuildProblem::RepeatedPoint:
      // otherRow is the earlier row that this point coincides with, labelled the way the window
      // labels it.
      return QStringLiteral("与前一点（%1）重合").arg(jdLabel(job, error.otherRow));
    case BuildProblem::TurnsBack:
      return QStringLiteral("路线在此折回（转角 180°）");
    case BuildProblem::NoRadius:
      return QStringLiteral("路线在此转向，R 须大于 0");
    case BuildProblem::TransitionsTooLong:
      return QStringLiteral("缓和曲线对转角来说太长（β1 + β2 > α）");
    case BuildProblem::InsideCurve:
      // The overlap is shown to four decimals (0.1 mm), matching how the overlapping points'
      // elements are shown.
      return QStringLiteral("落在 %1 的曲线之内 %2")
          .arg(jdLabel(job, error.otherRow), metres(error.overlap, 4));
    case BuildProblem::TangentsOverlap:
      return QStringLiteral("切线与 %1 的切线重叠 %2")
          .arg(jdLabel(job, error.otherRow), metres(error.overlap, 4));
  }
  // A problem not listed above falls back to the engine's own message.
  return QString::fromStdString(error.message);
}

QString profileText(const road::ProfileError& error, const RoadJob& job) {
  using road::ProfileProblem;
  const QString field = quantityName(error.field, JobInput::Profile);
  switch (error.problem) {
    case ProfileProblem::TooFewPoints:
      return QStringLiteral("变坡点表至少要有起点和终点");
    case ProfileProblem::NotFinite:
      return QStringLiteral("%1 不是有限的数").arg(field);
    case ProfileProblem::OutOfOrder:
      return QStringLiteral("桩号不在前一点（%1）之后：各点须按桩号由小到大排列")
          .arg(profileLabel(job, error.otherRow));
    case ProfileProblem::NegativeCurve:
      return QStringLiteral("%1 不能为负").arg(field);
    case ProfileProblem::NoCurve:
      // amount is the grade change as a fraction; times 100 gives percent, so 0.0125 prints as
      // "1.250 %".
      return QStringLiteral("坡度在此变化 %1 %，却没有竖曲线：请给竖曲线半径 R 或竖曲线长 L")
          .arg(fixedText(error.amount * 100, 3));
    case ProfileProblem::LengthDisagrees: {
      // The typed L is quoted only while its row is still in the profile table; otherwise that
      // part of the text is left empty.
      const bool typed = job.profile && error.row < job.profile->points.size();
      const QString length = typed ? metres(job.profile->points[error.row].length) : QString();
      return QStringLiteral("竖曲线长 L = %1 与半径给出的 R·|ω| = %2 不符")
          .arg(length, metres(error.amount));
    }
    case ProfileProblem::CurvePastStart:
      return QStringLiteral("竖曲线起于纵断面起点之前 %1").arg(metres(error.amount));
    case ProfileProblem::CurvePastEnd:
      return QStringLiteral("竖曲线止于纵断面终点之后 %1").arg(metres(error.amount));
    case ProfileProblem::CurvesOverlap:
      return QStringLiteral("竖曲线与%1 的竖曲线重叠 %2")
          .arg(profileLabel(job, error.otherRow), metres(error.amount));
    case ProfileProblem::InShortChain:
      return QStringLiteral("桩号落在短链之内，不对应路上的任何点");
    case ProfileProblem::StartsAfterStakes:
      return QStringLiteral("纵断面起于第一个桩之后 %1，起点须在第一个桩处或之前")
          .arg(metres(error.amount));
    case ProfileProblem::EndsBeforeStakes:
      return QStringLiteral("纵断面止于最后一个桩之前 %1，终点须在最后一个桩处或之后")
          .arg(metres(error.amount));
    case ProfileProblem::NotBuilt:
      return QStringLiteral("纵断面无法建立：内存不足");
  }
  return QString::fromStdString(error.message);
}

QString translatedElement(const char* text) {
  return QCoreApplication::translate("ElementTable", text);
}

// A value an element refusal names, in the unit of its field.
QString elementValueText(std::string_view field, double value) {
  // Each field prints in its own unit. Azimuth is shown as degrees, minutes and seconds, chainage
  // as chainage text, and coordinates, A, lengths and any field starting with "radius" in metres.
  // Everything else is a plain number.
  if (field == "azimuth") return QString::fromStdString(road::dmsText(value));
  if (field == "chainage") return chainageText(value);
  if (field == "x" || field == "y" || field == "a" || field == "length" ||
      field.starts_with("radius")) {
    return metres(value);
  }
  return messageNumberText(value);
}

QString elementText(const road::ElementTableError& error) {
  using road::ElementProblem;
  const QString field = quantityName(error.field, JobInput::Design, true);
  // Formats a quoted number in the refused field's unit; used for the given and computed start
  // values.
  const auto value = [&](double number) { return elementValueText(error.field, number); };
  switch (error.problem) {
    case ElementProblem::NoRows:
      return translatedElement("线元表没有线元");
    case ElementProblem::NotANumber:
      return translatedElement("%1 不是有限的数").arg(field);
    case ElementProblem::NotPositive:
      return translatedElement("%1 %2 须大于 0").arg(field, messageNumberText(error.given));
    case ElementProblem::NegativeRadius:
      return translatedElement("%1 %2 不能为负").arg(field, messageNumberText(error.given));
    case ElementProblem::TurnMissing:
      return translatedElement("曲线须填转向（左或右）");
    case ElementProblem::StartMissing:
      return translatedElement("第一个线元须给%1").arg(field);
    case ElementProblem::StartDoesNotFit:
      return translatedElement("%1 为 %2，前面的线元算得 %3")
          .arg(field, value(error.given), value(error.computed));
    case ElementProblem::ParameterDoesNotFit:
      return translatedElement("A = %1 与长度和两端半径算得的 %2 不符")
          .arg(metres(error.given), metres(error.computed));
    case ElementProblem::ParameterOnNoSpiral:
      return translatedElement("直线和圆曲线没有参数 A");
    case ElementProblem::RadiusUnknown:
      // alternative is NaN when A leads to a single radius. Otherwise the engine found two
      // candidate radii, and both are offered.
      if (std::isnan(error.alternative)) {
        return translatedElement("%1 未填，由 A 得 %2：请填设计给的值")
            .arg(field, metres(error.computed));
      }
      return translatedElement("%1 可为 %2 或 %3：请填设计给的那个")
          .arg(field, metres(error.computed), metres(error.alternative));
  }
  return QString::fromStdString(error.message);
}

QString engineText(const roadjob::EngineRefused& why, const RoadJob& job) {
  // Design, element and profile errors each have their own formatter, and they are tried in that
  // order.
  if (const auto* error = std::get_if<road::BuildError>(&why.error)) return designText(*error, job);
  if (const auto* error = std::get_if<road::ElementTableError>(&why.error)) {
    return elementText(*error);
  }
  if (const auto* error = std::get_if<road::ProfileError>(&why.error)) {
    return profileText(*error, job);
  }
  // The chain breaks' and a cross-slope table's engines say only what is wrong with the row:
  // their words follow the row's name.
  return QString::fromStdString(why.message);
}

// The caption of a template or superelevation column. None gives an empty caption, which
// sectionText reads as the layer depth.
QString sectionColumnCaption(road::SectionColumn column) {
  switch (column) {
    case road::SectionColumn::Side:
      return QStringLiteral("侧");
    case road::SectionColumn::Code:
      return QStringLiteral("代码");
    case road::SectionColumn::Width:
      return QStringLiteral("宽度");
    case road::SectionColumn::Slope:
      return QStringLiteral("横坡");
    case road::SectionColumn::Rotates:
      return QStringLiteral("旋转");
    case road::SectionColumn::Widens:
      return QStringLiteral("加宽");
    case road::SectionColumn::Chainage:
      return QStringLiteral("桩号");
    case road::SectionColumn::LeftSlope:
      return QStringLiteral("左横坡");
    case road::SectionColumn::RightSlope:
      return QStringLiteral("右横坡");
    case road::SectionColumn::LeftWidening:
      return QStringLiteral("左加宽");
    case road::SectionColumn::RightWidening:
      return QStringLiteral("右加宽");
    case road::SectionColumn::None:
      return {};
  }
  return {};
}

// The cross-section engine's refusal of a template or superelevation cell, or of the layer depth.
QString sectionText(const road::SectionRefusal& refusal) {
  using road::SectionRefusalKind;
  const QString column = sectionColumnCaption(refusal.column);
  const QString value = QString::fromStdString(refusal.value);
  switch (refusal.kind) {
    case SectionRefusalKind::NoRows:
      // The same kind of refusal is worded for whichever of the two tables has no rows.
      return refusal.table == road::SectionTable::Template
                 ? QStringLiteral("横断面模板没有任何部分")
                 : QStringLiteral("超高加宽表没有行");
    case SectionRefusalKind::UnknownSide:
      return QStringLiteral("侧 “%1” 不是 左、右 或 两侧").arg(value);
    case SectionRefusalKind::UnknownYesNo:
      return QStringLiteral("%1 “%2” 不是 是 或 否").arg(column, value);
    case SectionRefusalKind::EmptyCode:
      return QStringLiteral("代码 未填：该部分外边缘的点以它命名");
    case SectionRefusalKind::RepeatedCode:
      return QStringLiteral("代码 “%1” 在同一侧已经用过").arg(value);
    case SectionRefusalKind::NotANumber:
      // An empty column caption means the layer depth, the one value that has no column.
      return QStringLiteral("%1 不是有限的数")
          .arg(column.isEmpty() ? QStringLiteral("层厚") : column);
    case SectionRefusalKind::NegativeWidth:
      return QStringLiteral("宽度 %1 m 不能为负").arg(value);
    case SectionRefusalKind::NegativeWidening:
      return QStringLiteral("%1 %2 m 不能为负").arg(column, value);
    case SectionRefusalKind::SecondWideningPart:
      return QStringLiteral("同一侧只能有一个加宽的部分");
    case SectionRefusalKind::ChainageOutOfOrder:
      return QStringLiteral("桩号 %1 不在上一行之后：各行须按桩号由小到大排列").arg(value);
    case SectionRefusalKind::WideningWithoutPart:
      return QStringLiteral("%1 %2 m，但横断面模板在这一侧没有加宽的部分").arg(column, value);
    case SectionRefusalKind::NegativeLayerDepth:
      // The layer depth refusal carries no field name; the subject already names the layer depth.
      return QStringLiteral("%1 m 不能为负").arg(value);
  }
  return QString::fromStdString(refusal.message);
}

QString earthworkFieldCaption(earthwork::TableField field) {
  using earthwork::TableField;
  switch (field) {
    case TableField::Side:
      return QStringLiteral("侧");
    case TableField::Kind:
      return QStringLiteral("类型");
    case TableField::Ratio:
      return QStringLiteral("坡率");
    case TableField::Height:
      return QStringLiteral("每级高度");
    case TableField::Berm:
      return QStringLiteral("平台宽");
    case TableField::Width:
      return QStringLiteral("沟底宽");
    case TableField::Depth:
      return QStringLiteral("沟深");
    case TableField::InnerRatio:
      return QStringLiteral("内侧坡率");
    case TableField::OuterRatio:
      return QStringLiteral("外侧坡率");
    case TableField::Chainage:
      return QStringLiteral("桩号");
    case TableField::Offset:
      return QStringLiteral("偏距");
    case TableField::Elevation:
      return QStringLiteral("高程");
    case TableField::CentreElevation:
      return QStringLiteral("中桩地面高程");
    case TableField::Distance:
      return QStringLiteral("平距");
    case TableField::Rise:
      return QStringLiteral("高差");
  }
  return {};
}

// The earthwork engine's refusal of a side-slope row or a ground section.
QString earthworkText(const earthwork::EarthworkRefusal& refusal) {
  using earthwork::RefusalKind;
  // A refusal may name no field, in which case the caption is empty.
  const QString field = refusal.field ? earthworkFieldCaption(*refusal.field) : QString();
  const QString text = QString::fromStdString(refusal.text);
  // values holds the numbers the refusal quotes, in order. An index past its end gives empty text
  // instead of reading beyond the values.
  auto value = [&](std::size_t i) {
    return i < refusal.values.size() ? messageNumberText(refusal.values[i]) : QString();
  };
  // otherRow is zero-based and shown one-based; "?" stands in when the refusal gives no row.
  const QString otherRow =
      refusal.otherRow ? QString::number(*refusal.otherRow + 1) : QStringLiteral("?");
  switch (refusal.kind) {
    case RefusalKind::NoRows:
      return QStringLiteral("表中没有数据行");
    case RefusalKind::UnknownSide:
      return QStringLiteral("侧 “%1” 不是 左、右 或 两侧").arg(text);
    case RefusalKind::UnknownKind:
      return QStringLiteral("类型 “%1” 不是 填、挖 或 边沟").arg(text);
    case RefusalKind::MissingValue:
      return QStringLiteral("%1 未填").arg(field);
    case RefusalKind::NotFinite:
      return QStringLiteral("%1 不是有限的数").arg(field);
    case RefusalKind::RatioNotPositive:
      return QStringLiteral("坡率 1:%1 须大于 0").arg(value(0));
    case RefusalKind::NegativeRatio:
      return QStringLiteral("%1 1:%2 不能为负").arg(field, value(0));
    case RefusalKind::HeightNotPositive:
      return QStringLiteral("每级高度 %1 m 须大于 0").arg(value(0));
    case RefusalKind::NegativeLength:
      return QStringLiteral("%1 %2 m 不能为负").arg(field, value(0));
    case RefusalKind::DepthNotPositive:
      return QStringLiteral("沟深 %1 m 须大于 0").arg(value(0));
    case RefusalKind::NotForKind:
      return QStringLiteral("“%1” 行不用填 %2").arg(text, field);
    case RefusalKind::StageAfterUnlimited:
      return QStringLiteral("第 %1 行那一级没有高度，其后不能再有一级").arg(otherRow);
    case RefusalKind::BermAfterUnlimited:
      return QStringLiteral("没有高度的一级之后不能有平台");
    case RefusalKind::SecondDitch:
      return QStringLiteral("这一侧已有边沟（第 %1 行）").arg(otherRow);
    case RefusalKind::NoOuterSlope:
      return QStringLiteral("边沟没有外侧坡率，这一侧也没有挖方边坡可借");
    case RefusalKind::StationsOutOfOrder:
      return QStringLiteral("桩号 %1 不在前一断面 %2 之后").arg(value(0), value(1));
    case RefusalKind::OffsetsOutOfOrder:
      return QStringLiteral("偏距 %1 不在前一点 %2 之后：各点须由左向右").arg(value(0), value(1));
    case RefusalKind::TooFewGroundPoints:
      return QStringLiteral("该断面只有 %1 个点，至少要 2 个").arg(value(0));
    case RefusalKind::DistanceNotPositive:
      return QStringLiteral("平距 %1 须大于 0").arg(value(0));
    case RefusalKind::DistancesOutOfOrder:
      return QStringLiteral("平距 %1 不大于前一对的 %2").arg(value(0), value(1));
    case RefusalKind::NoCentreElevation:
      return QStringLiteral("没有中桩地面高程");
  }
  // A kind not listed above uses the earthwork engine's own message.
  return QString::fromStdString(earthwork::refusalMessage(refusal));
}

QString reasonText(const JobRefusal& refusal, const RoadJob& job) {
  return std::visit(
      [&](const auto& why) -> QString {
        using Reason = std::decay_t<decltype(why)>;
        if constexpr (std::is_same_v<Reason, roadjob::FileRefused>) {
          return QStringLiteral("无法读取 %1：%2")
              .arg(QString::fromStdString(why.file), QString::fromStdString(why.message));
        } else if constexpr (std::is_same_v<Reason, roadjob::EngineRefused>) {
          return engineText(why, job);
        } else if constexpr (std::is_same_v<Reason, roadjob::OutOfRange>) {
          // An end chainage out of range is reported together with the start chainage, so the
          // message leads with the start chainage followed by the range text.
          if (why.field == "end_chainage") {
            return QStringLiteral("起点里程 %1 m 使%2")
                .arg(messageNumberText(job.startChainage),
                     outOfRangeText(why, refusal.input, job.elements.has_value()));
          }
          return outOfRangeText(why, refusal.input, job.elements.has_value());
        } else if constexpr (std::is_same_v<Reason, roadjob::TooManyStakes>) {
          // Counts go through messageNumberText, so whole numbers print without decimals.
          return QStringLiteral("桩距 %1 m 在这条路上有 %2 个桩，超过最多的 %3 个")
              .arg(messageNumberText(job.interval), messageNumberText(why.count),
                   messageNumberText(why.most));
        } else if constexpr (std::is_same_v<Reason, roadjob::InShortChain>) {
          return QStringLiteral("桩号 %1 落在短链 %2 = %3 之内，不对应路上的任何点")
              .arg(chainageText(why.chainage), chainageText(why.back), chainageText(why.ahead));
        } else if constexpr (std::is_same_v<Reason, roadjob::SectionRefused>) {
          return sectionText(why.refusal);
        } else if constexpr (std::is_same_v<Reason, roadjob::EarthworkRefused>) {
          return earthworkText(why.refusal);
        } else if constexpr (std::is_same_v<Reason, roadjob::BothGiven>) {
          return QStringLiteral("横断面模板与横坡只能给一种");
        } else if constexpr (std::is_same_v<Reason, roadjob::NeedsInput>) {
          return QStringLiteral("还需要纵断面和边坡表");
        } else if constexpr (std::is_same_v<Reason, roadjob::MissingValue>) {
          return QStringLiteral("缺少地面高程");
        } else {
          return QStringLiteral("桩号 %1 不在路上：路线自 %2 至 %3")
              .arg(chainageText(why.chainage), chainageText(why.start), chainageText(why.end));
        }
      },
      refusal.reason);
}

}  // namespace

QString messageNumberText(double value) {
  constexpr double kPlainUpTo = 1e15;  // beyond it, a fixed text is a row of digits nobody reads
  constexpr int kMostDecimals = 17;
  // Infinities get a signed symbol instead of a number.
  if (std::isinf(value)) return value > 0 ? QStringLiteral("∞") : QStringLiteral("-∞");
  // NaN and magnitudes of 1e15 or more go straight to the shortest text.
  if (!std::isfinite(value) || std::fabs(value) >= kPlainUpTo) return shortestText(value);
  // Tries 0, 1, 2… decimals until the text reads back as exactly the same double. For 0.1, "0"
  // reads back as 0, which differs, so the loop goes on; "0.1" reads back equal and is returned.
  for (int decimals = 0; decimals < kMostDecimals; ++decimals) {
    const QString text = fixedText(value, decimals);
    if (readNumber(text) == value) return text;
  }
  // Values that no fixed text up to 16 decimals reproduces fall back to the shortest text.
  return shortestText(value);
}

QString jobRefusalText(const JobRefusal& refusal, const RoadJob& job) {
  // A whole table's refusal names no point.
  const bool wholeTable = std::visit(
      [](const auto& why) {
        using Reason = std::decay_t<decltype(why)>;
        if constexpr (std::is_same_v<Reason, roadjob::EngineRefused>) {
          if (const auto* error = std::get_if<road::BuildError>(&why.error)) {
            return error->problem == road::BuildProblem::TooFewPoints;
          }
          if (const auto* error = std::get_if<road::ElementTableError>(&why.error)) {
            return error->problem == road::ElementProblem::NoRows;
          }
          if (const auto* error = std::get_if<road::ProfileError>(&why.error)) {
            return error->problem == road::ProfileProblem::TooFewPoints ||
                   error->problem == road::ProfileProblem::NotBuilt;
          }
        }
        return std::is_same_v<Reason, roadjob::FileRefused>;
      },
      refusal.reason);
  const QString reason = reasonText(refusal, job);
  const QString subject = wholeTable ? QString() : subjectOf(refusal, job);
  // For example, a Template refusal with item 2 and reason NegativeWidth with value "-1" gives
  // "横断面模板第 3 行：宽度 -1 m 不能为负". With an empty subject, only the reason is returned.
  return subject.isEmpty() ? reason : QStringLiteral("%1：%2").arg(subject, reason);
}

}  // namespace curvestake::roadui
