/*
 * Turns a job's refusal into one Chinese sentence for the window. `reasonText` words the reason by
 * visiting the refusal's variant, and `pointOf` names the point, row or stake at fault by reading
 * the job's tables through `RefusalPlace`. `chineseRefusalText` then joins subject, point and
 * reason with full-width colons. The label helpers name a row by its typed name or by its
 * position, and fall back to the table's own name when the job or the row is absent.
 * `quantityName` and the caption switches turn the engines' field keys into the window's column
 * captions. `messageNumberText`, which is exported, writes a number with the fewest decimals that
 * read back to the same double.
 */
#include <cmath>
#include <string_view>
#include <type_traits>

#include "earthwork/refusal.h"
#include "road_job_text/point_labels.h"
#include "road_job_text/reader_text.h"
#include "road_job_text/refusal_text.h"
#include "road_text/chainage_text.h"
#include "road_text/dms_text.h"
#include "road_text/number_reading.h"
#include "road_text/number_writing.h"
#include "road_text/quoted_text.h"

namespace curvestake::jobtext {

namespace {

using roadjob::JobInput;
using roadjob::JobRefusal;
using roadjob::RoadJob;

std::string number(std::size_t n) { return std::to_string(n); }

// Lengths in a reason, to the millimetre (a JD's overlaps to 0.1 mm, as its elements are shown).
std::string metres(double value, int decimals = 3) {
  // Only an infinite value is worded here; a NaN goes on to `fixedText` like any other value.
  if (std::isinf(value)) return "无穷大";
  // `decimals` defaults to 3 for millimetres; callers pass 4 for a JD's overlaps.
  return road::fixedText(value, decimals) + " m";
}

// A number in a reason; an infinite one as "∞", which has no unit.
std::string numberText(double value) {
  if (std::isinf(value)) return value > 0 ? "∞" : "-∞";
  // A finite value is written by `messageNumberText` below, so it reads back exactly.
  return messageNumberText(value);
}

// "线元 HY1", "第 3 个线元": an element table's row as the window's table calls it.
std::string elementRowLabel(const RoadJob* job, std::size_t row) {
  // Falls back to the table's own name when there is no job, no element table, or the row is past
  // its end, so a stale index never reads out of bounds.
  if (!job || !job->elements || row >= job->elements->rows.size()) return "线元表";
  // A name that is blank after trimming is counted by its 1-based position instead, e.g. row 2 →
  // "第 3 个线元".
  const std::string shown = road::shortened(road::trimmedBlanks(job->elements->rows[row].name));
  return shown.empty() ? "第 " + number(row + 1) + " 个线元" : "线元 " + shown;
}

std::string jdLabel(const RoadJob* job, std::size_t row) {
  // When the job has an element table, the design rows are elements, not JDs.
  if (job && job->elements) return elementRowLabel(job, row);
  // Without a job there are no names, so the row is counted by position only.
  if (!job) return "第 " + number(row + 1) + " 个点";
  const auto& points = job->design.points;
  if (row >= points.size()) return "交点表";
  // The table's size goes along with the name so that `jdPointLabel` can name the row by where it
  // sits.
  return jdPointLabel(points[row].name, row, points.size());
}

std::string profileLabel(const RoadJob* job, std::size_t row) {
  // Same fallback as for elements: a missing job, profile or row gives the table's name.
  if (!job || !job->profile || row >= job->profile->points.size()) return "变坡点表";
  const auto& points = job->profile->points;
  return profilePointLabel(points[row].name, row, points.size());
}

// The row of a section or earthwork table as its file numbers it.
std::string fileRow(const RefusalPlace& place, std::size_t item) {
  // `fileRows` maps the engine's item to the row number its file showed. Without the map, or past
  // its end, the item counts from 1; e.g. item 0 with rows {4, 7} gives "4", and without rows it
  // gives "1".
  const std::vector<int>* rows = place.fileRows;
  return number(rows && item < rows->size() ? static_cast<std::size_t>((*rows)[item]) : item + 1);
}

// What the refusal is about, as the window labels it: the point, the field, the row.
std::string pointOf(const JobRefusal& refusal, const RefusalPlace& place) {
  const RoadJob* job = place.job;
  const std::size_t item = refusal.item;
  // Point items count the typed points first and then the file's points. `own` restarts the count
  // within whichever group the item falls in; e.g. with 3 typed points, item 5 gives own 2, "第 3
  // 个测点". It is used only for the Point and SlopeStake labels.
  const std::size_t own = item < place.typedPoints ? item : item - place.typedPoints;
  switch (refusal.input) {
    case JobInput::Design:
      return jdLabel(job, item);
    case JobInput::StartChainage:
    case JobInput::Interval:
    case JobInput::LeftOffset:
    case JobInput::RightOffset:
      return {};  // a field's value: the reason names the field with it
    case JobInput::ChainBreaks:
      return "第 " + number(item + 1) + " 个断链";
    case JobInput::CrossSlopes:
      if (!place.crossSlopeTable) return {};  // as a field's
      return "横坡表第 " + number(item + 1) + " 行";
    case JobInput::Profile:
      return profileLabel(job, item);
    case JobInput::ExtraStake:
      // An extra stake is named by its chainage when the job still holds it; otherwise only by its
      // kind.
      if (job && item < job->extraStakes.size()) {
        return "加桩 " + road::chainageText(job->extraStakes[item].chainage);
      }
      return "加桩";
    case JobInput::Point:
      if (!refusal.itemName.empty()) return "测点 " + refusal.itemName;
      return "第 " + number(own + 1) + " 个测点";
    case JobInput::Template:
      return "横断面模板第 " + fileRow(place, item) + " 行";
    case JobInput::Superelevation:
      return "超高加宽表第 " + fileRow(place, item) + " 行";
    case JobInput::LayerDepth:
      return "路面结构层厚";
    case JobInput::SideSlopes:
      return "边坡表第 " + fileRow(place, item) + " 行";
    case JobInput::Ground:
      return "地面线第 " + fileRow(place, item) + " 行";
    case JobInput::SlopeStake:
      // Wanting a profile or side slopes is no one point's fault.
      if (std::holds_alternative<roadjob::NeedsInput>(refusal.reason)) return "边坡放样";
      if (!refusal.itemName.empty()) return "边坡放样点 " + refusal.itemName;
      return "第 " + number(own + 1) + " 个边坡放样点";
  }
  // Reached only for an input the switch does not list, which then gets no point prefix.
  return {};
}

// An element table's value by the element table's column caption.
std::string_view elementCaption(std::string_view field) {
  struct Name {
    std::string_view field;
    std::string_view name;
  };
  constexpr Name kNames[] = {
      {"name", "线元"},
      {"chainage", "起点桩号"},
      {"x", "起点X"},
      {"y", "起点Y"},
      {"azimuth", "起点方位角"},
      {"length", "长度"},
      {"radius_start", "起点半径"},
      {"radius_end", "终点半径"},
      {"turn", "转向"},
      {"a", "A"},
  };
  for (const Name& name : kNames) {
    if (name.field == field) return name.name;
  }
  return {};
}

// A value's name, as the window's columns and fields say it; an element road's by the element
// table's columns.
std::string quantityName(std::string_view field, JobInput input, bool elementRoad = false) {
  // For an element road, design fields take the element table's captions first; keys such as
  // "radius_start" exist only there.
  if (input == JobInput::Design && elementRoad) {
    if (const std::string_view caption = elementCaption(field); !caption.empty()) {
      return std::string(caption);
    }
  }
  struct Name {
    std::string_view field;
    std::string_view name;
  };
  // The profile's R and L are the vertical curve's; the design table's R, Ls1 and Ls2 its own.
  if (input == JobInput::Profile && field == "radius") return "竖曲线半径 R";
  // Keys are looked up in order, so the first match wins; "radius" reaches here only for inputs
  // other than the profile.
  constexpr Name kNames[] = {
      {"x", "X"},
      {"y", "Y"},
      {"z", "Z"},
      {"radius", "R"},
      {"ls_in", "Ls1"},
      {"ls_out", "Ls2"},
      {"chainage", "桩号"},
      {"elevation", "高程"},
      {"length", "竖曲线长 L"},
      {"back", "断链前桩号"},
      {"ahead", "断链后桩号"},
      {"left", "左横坡"},
      {"right", "右横坡"},
      {"start_chainage", "起点里程"},
      {"end_chainage", "终点里程"},
      {"interval", "桩距"},
      {"width", "宽度"},
      {"slope", "横坡"},
      {"left_widening", "左加宽"},
      {"right_widening", "右加宽"},
      {"layer_depth", "路面结构层厚"},
      {"ratio", "坡率"},
      {"height", "每级高度"},
      {"berm", "平台宽"},
      {"depth", "沟深"},
      {"inner", "内侧坡率"},
      {"outer", "外侧坡率"},
      {"distance", "平距"},
      {"rise", "高差"},
      {"centre_elevation", "中桩地面高程"},
  };
  for (const Name& name : kNames) {
    if (name.field == field) return std::string(name.name);
  }
  // A left or right offset field that has no listed key is named by its input. Any other unknown
  // key is shown as the raw key itself.
  if (input == JobInput::LeftOffset) return "左边桩距";
  if (input == JobInput::RightOffset) return "右边桩距";
  return std::string(field);
}

std::string outOfRangeText(const roadjob::OutOfRange& range, JobInput input, bool elementRoad) {
  // Only the cross-slope limit is in percent; every other limit is in metres.
  const bool isSlope = range.limit == roadjob::Limit::SteepestCrossSlope;
  // An infinite value ("∞") has no unit.
  const std::string unit = std::isinf(range.value) ? "" : isSlope ? " %" : " m";
  const std::string value =
      quantityName(range.field, input, elementRoad) + " " + numberText(range.value) + unit;
  // The bound is written with `messageNumberText`, so a limit such as 0.001 shows its exact
  // digits.
  const std::string bound = messageNumberText(range.bound);
  switch (range.limit) {
    case roadjob::Limit::LargestCoordinate:
      return value + " 超出 ±" + bound + " m：再大就算不准毫米";
    case roadjob::Limit::ShortestCurve:
      return value + " 短于 " + bound + " m，放样用不了这么短的曲线（没有时填 0）";
    case roadjob::Limit::SteepestCrossSlope:
      return value + " 超出 ±" + bound + " %";
    case roadjob::Limit::SmallestInterval:
      return value + " 小于最小的 " + bound + " m";
    case roadjob::Limit::FlattestSideSlope:
      // A side slope is written as the ratio 1:n, so this case builds its own text instead of
      // using `value` and the unit.
      return "边坡 1:" + numberText(range.value) + " 缓于最缓的 1:" + bound;
  }
  // Reached only for a limit the switch does not list.
  return value;
}

std::string designText(const road::BuildError& error, const RoadJob* job) {
  using road::BuildProblem;
  // Design fields are named here without element captions, since this path serves the JD table.
  const std::string column = quantityName(error.field, JobInput::Design);
  switch (error.problem) {
    case BuildProblem::TooFewPoints:
      // Tells an empty table from one holding only a start point; with no job it assumes the table
      // is not empty.
      return job && job->design.points.empty() ? "交点表至少要有起点和终点"
                                               : "交点表只有起点，还要有终点";
    case BuildProblem::StartChainageNotFinite:
      return "起点里程不是有限的数";
    case BuildProblem::NotFinite:
      return column + " 不是有限的数";
    case BuildProblem::NegativeTransition:
      return column + " 不能为负";
    case BuildProblem::TooLarge:
      return "坐标或曲线的数值太大，无法计算";
    case BuildProblem::RepeatedPoint:
      // `otherRow` is the earlier row that this point coincides with, named as the window labels
      // it.
      return "与前一点（" + jdLabel(job, error.otherRow) + "）重合";
    case BuildProblem::TurnsBack:
      return "路线在此折回（转角 180°）";
    case BuildProblem::NoRadius:
      return "路线在此转向，R 须大于 0";
    case BuildProblem::TransitionsTooLong:
      return "缓和曲线对转角来说太长（β1 + β2 > α）";
    case BuildProblem::InsideCurve:
      // The overlap is shown to 4 decimals, so a 0.1 mm clash is still visible.
      return "落在 " + jdLabel(job, error.otherRow) + " 的曲线之内 " + metres(error.overlap, 4);
    case BuildProblem::TangentsOverlap:
      return "切线与 " + jdLabel(job, error.otherRow) + " 的切线重叠 " + metres(error.overlap, 4);
  }
  // For a problem the switch does not list, the engine's own message is used.
  return error.message;
}

std::string profileText(const road::ProfileError& error, const RoadJob* job) {
  using road::ProfileProblem;
  const std::string field = quantityName(error.field, JobInput::Profile);
  switch (error.problem) {
    case ProfileProblem::TooFewPoints:
      return "变坡点表至少要有起点和终点";
    case ProfileProblem::NotFinite:
      return field + " 不是有限的数";
    case ProfileProblem::OutOfOrder:
      return "桩号不在前一点（" + profileLabel(job, error.otherRow) +
             "）之后：各点须按桩号由小到大排列";
    case ProfileProblem::NegativeCurve:
      return field + " 不能为负";
    case ProfileProblem::NoCurve:
      // `amount` is the grade change as a fraction and is shown in percent; e.g. 0.025 gives
      // "2.500 %".
      return "坡度在此变化 " + road::fixedText(error.amount * 100, 3) +
             " %，却没有竖曲线：请给竖曲线半径 R 或竖曲线长 L";
    case ProfileProblem::LengthDisagrees: {
      // The typed L is read back from the job only when the row exists. Otherwise the text leaves
      // the length blank rather than guessing it.
      const bool typed = job && job->profile && error.row < job->profile->points.size();
      const std::string length = typed ? metres(job->profile->points[error.row].length) : "";
      return "竖曲线长 L = " + length + " 与半径给出的 R·|ω| = " + metres(error.amount) + " 不符";
    }
    case ProfileProblem::CurvePastStart:
      return "竖曲线起于纵断面起点之前 " + metres(error.amount);
    case ProfileProblem::CurvePastEnd:
      return "竖曲线止于纵断面终点之后 " + metres(error.amount);
    case ProfileProblem::CurvesOverlap:
      return "竖曲线与" + profileLabel(job, error.otherRow) + " 的竖曲线重叠 " +
             metres(error.amount);
    case ProfileProblem::InShortChain:
      return "桩号落在短链之内，不对应路上的任何点";
    case ProfileProblem::StartsAfterStakes:
      return "纵断面起于第一个桩之后 " + metres(error.amount) + "，起点须在第一个桩处或之前";
    case ProfileProblem::EndsBeforeStakes:
      return "纵断面止于最后一个桩之前 " + metres(error.amount) + "，终点须在最后一个桩处或之后";
    case ProfileProblem::NotBuilt:
      return "纵断面无法建立：内存不足";
  }
  return error.message;
}

// A value an element refusal names, in the unit of its field.
std::string elementValueText(std::string_view field, double value) {
  // Each field is written in its own unit: an azimuth in degrees-minutes-seconds, a chainage in
  // chainage form, and lengths and radii in metres. Anything else is written as a plain number.
  if (field == "azimuth") return road::dmsText(value);
  if (field == "chainage") return road::chainageText(value);
  if (field == "x" || field == "y" || field == "a" || field == "length" ||
      field.starts_with("radius")) {
    return metres(value);
  }
  return numberText(value);
}

std::string elementText(const road::ElementTableError& error) {
  using road::ElementProblem;
  // `true` makes the field take the element table's caption.
  const std::string field = quantityName(error.field, JobInput::Design, true);
  const auto value = [&](double given) { return elementValueText(error.field, given); };
  switch (error.problem) {
    case ElementProblem::NoRows:
      return "线元表没有线元";
    case ElementProblem::NotANumber:
      return field + " 不是有限的数";
    case ElementProblem::NotPositive:
      return field + " " + numberText(error.given) + " 须大于 0";
    case ElementProblem::NegativeRadius:
      return field + " " + numberText(error.given) + " 不能为负";
    case ElementProblem::TurnMissing:
      return "曲线须填转向（左或右）";
    case ElementProblem::StartMissing:
      return "第一个线元须给" + field;
    case ElementProblem::StartDoesNotFit:
      return field + " 为 " + value(error.given) + "，前面的线元算得 " + value(error.computed);
    case ElementProblem::ParameterDoesNotFit:
      return "A = " + metres(error.given) + " 与长度和两端半径算得的 " + metres(error.computed) +
             " 不符";
    case ElementProblem::ParameterOnNoSpiral:
      return "直线和圆曲线没有参数 A";
    case ElementProblem::RadiusUnknown:
      // A NaN alternative means A gives only one radius. Otherwise there are two candidates and
      // the user must choose one.
      if (std::isnan(error.alternative)) {
        return field + " 未填，由 A 得 " + metres(error.computed) + "：请填设计给的值";
      }
      return field + " 可为 " + metres(error.computed) + " 或 " + metres(error.alternative) +
             "：请填设计给的那个";
  }
  return error.message;
}

std::string sectionColumnCaption(road::SectionColumn column) {
  switch (column) {
    case road::SectionColumn::Side:
      return "侧";
    case road::SectionColumn::Code:
      return "代码";
    case road::SectionColumn::Width:
      return "宽度";
    case road::SectionColumn::Slope:
      return "横坡";
    case road::SectionColumn::Rotates:
      return "旋转";
    case road::SectionColumn::Widens:
      return "加宽";
    case road::SectionColumn::Chainage:
      return "桩号";
    case road::SectionColumn::LeftSlope:
      return "左横坡";
    case road::SectionColumn::RightSlope:
      return "右横坡";
    case road::SectionColumn::LeftWidening:
      return "左加宽";
    case road::SectionColumn::RightWidening:
      return "右加宽";
    // No column gives an empty caption; `sectionText` shows it as the layer depth in the
    // NotANumber case.
    case road::SectionColumn::None:
      return {};
  }
  return {};
}

// The cross-section engine's refusal of a template or superelevation cell, or of the layer depth.
std::string sectionText(const road::SectionRefusal& refusal) {
  using road::SectionRefusalKind;
  const std::string column = sectionColumnCaption(refusal.column);
  // The engine gives the cell as text, so it is quoted as typed and not reformatted.
  const std::string& value = refusal.value;
  switch (refusal.kind) {
    case SectionRefusalKind::NoRows:
      return refusal.table == road::SectionTable::Template ? "横断面模板没有任何部分"
                                                           : "超高加宽表没有行";
    case SectionRefusalKind::UnknownSide:
      return "侧 “" + value + "” 不是 左、右 或 两侧";
    case SectionRefusalKind::UnknownYesNo:
      return column + " “" + value + "” 不是 是 或 否";
    case SectionRefusalKind::EmptyCode:
      return "代码 未填：该部分外边缘的点以它命名";
    case SectionRefusalKind::RepeatedCode:
      return "代码 “" + value + "” 在同一侧已经用过";
    case SectionRefusalKind::NotANumber:
      return (column.empty() ? std::string("层厚") : column) + " 不是有限的数";
    case SectionRefusalKind::NegativeWidth:
      return "宽度 " + value + " m 不能为负";
    case SectionRefusalKind::NegativeWidening:
      return column + " " + value + " m 不能为负";
    case SectionRefusalKind::SecondWideningPart:
      return "同一侧只能有一个加宽的部分";
    case SectionRefusalKind::ChainageOutOfOrder:
      return "桩号 " + value + " 不在上一行之后：各行须按桩号由小到大排列";
    case SectionRefusalKind::WideningWithoutPart:
      return column + " " + value + " m，但横断面模板在这一侧没有加宽的部分";
    case SectionRefusalKind::NegativeLayerDepth:
      return value + " m 不能为负";
  }
  // The engine's own message is used for a kind the switch does not list.
  return refusal.message;
}

std::string earthworkFieldCaption(earthwork::TableField field) {
  using earthwork::TableField;
  switch (field) {
    case TableField::Side:
      return "侧";
    case TableField::Kind:
      return "类型";
    case TableField::Ratio:
      return "坡率";
    case TableField::Height:
      return "每级高度";
    case TableField::Berm:
      return "平台宽";
    case TableField::Width:
      return "沟底宽";
    case TableField::Depth:
      return "沟深";
    case TableField::InnerRatio:
      return "内侧坡率";
    case TableField::OuterRatio:
      return "外侧坡率";
    case TableField::Chainage:
      return "桩号";
    case TableField::Offset:
      return "偏距";
    case TableField::Elevation:
      return "高程";
    case TableField::CentreElevation:
      return "中桩地面高程";
    case TableField::Distance:
      return "平距";
    case TableField::Rise:
      return "高差";
  }
  return {};
}

// The earthwork engine's refusal of a side-slope row or a ground section.
std::string earthworkText(const earthwork::EarthworkRefusal& refusal) {
  using earthwork::RefusalKind;
  // A refusal with no field gets an empty caption, so texts that start with the field then start
  // with a blank.
  const std::string field = refusal.field ? earthworkFieldCaption(*refusal.field) : std::string();
  const std::string& text = refusal.text;
  // A missing value index yields an empty string rather than reading past `values`.
  auto value = [&](std::size_t i) {
    return i < refusal.values.size() ? numberText(refusal.values[i]) : std::string();
  };
  // The engine's 0-based row is shown as 1-based; without one, "?" stands in its place.
  const std::string otherRow = refusal.otherRow ? number(*refusal.otherRow + 1) : "?";
  switch (refusal.kind) {
    case RefusalKind::NoRows:
      return "表中没有数据行";
    case RefusalKind::UnknownSide:
      return "侧 “" + text + "” 不是 左、右 或 两侧";
    case RefusalKind::UnknownKind:
      return "类型 “" + text + "” 不是 填、挖 或 边沟";
    case RefusalKind::MissingValue:
      return field + " 未填";
    case RefusalKind::NotFinite:
      return field + " 不是有限的数";
    case RefusalKind::RatioNotPositive:
      return "坡率 1:" + value(0) + " 须大于 0";
    case RefusalKind::NegativeRatio:
      return field + " 1:" + value(0) + " 不能为负";
    case RefusalKind::HeightNotPositive:
      return "每级高度 " + value(0) + " m 须大于 0";
    case RefusalKind::NegativeLength:
      return field + " " + value(0) + " m 不能为负";
    case RefusalKind::DepthNotPositive:
      return "沟深 " + value(0) + " m 须大于 0";
    case RefusalKind::NotForKind:
      return "“" + text + "” 行不用填 " + field;
    case RefusalKind::StageAfterUnlimited:
      return "第 " + otherRow + " 行那一级没有高度，其后不能再有一级";
    case RefusalKind::BermAfterUnlimited:
      return "没有高度的一级之后不能有平台";
    case RefusalKind::SecondDitch:
      return "这一侧已有边沟（第 " + otherRow + " 行）";
    case RefusalKind::NoOuterSlope:
      return "边沟没有外侧坡率，这一侧也没有挖方边坡可借";
    case RefusalKind::StationsOutOfOrder:
      return "桩号 " + value(0) + " 不在前一断面 " + value(1) + " 之后";
    case RefusalKind::OffsetsOutOfOrder:
      return "偏距 " + value(0) + " 不在前一点 " + value(1) + " 之后：各点须由左向右";
    case RefusalKind::TooFewGroundPoints:
      return "该断面只有 " + value(0) + " 个点，至少要 2 个";
    case RefusalKind::DistanceNotPositive:
      return "平距 " + value(0) + " 须大于 0";
    case RefusalKind::DistancesOutOfOrder:
      return "平距 " + value(0) + " 不大于前一对的 " + value(1);
    case RefusalKind::NoCentreElevation:
      return "没有中桩地面高程";
  }
  // The engine's own wording is used for a kind the switch does not list.
  return earthwork::refusalMessage(refusal);
}

std::string engineText(const roadjob::EngineRefused& why, const RoadJob* job) {
  // Only the design, element and profile engines get Chinese wording here.
  if (const auto* error = std::get_if<road::BuildError>(&why.error)) return designText(*error, job);
  if (const auto* error = std::get_if<road::ElementTableError>(&why.error)) {
    return elementText(*error);
  }
  if (const auto* error = std::get_if<road::ProfileError>(&why.error)) {
    return profileText(*error, job);
  }
  // The chain breaks' and a cross-slope table's engines say only what is wrong with the row:
  // their words follow the row's name.
  return why.message;
}

std::string neededText(JobInput needed) {
  switch (needed) {
    case JobInput::Profile:
      return "还需要纵断面";
    case JobInput::SideSlopes:
      return "还需要边坡表";
    case JobInput::CrossSlopes:
      return "还需要横坡";
    default:
      // Any other missing input gets a general text.
      return "还需要更多输入";
  }
}

std::string reasonText(const JobRefusal& refusal, const RefusalPlace& place) {
  const RoadJob* job = place.job;
  // Each alternative of the reason gets its own branch. The final `static_assert` makes a new
  // alternative fail to compile until it is worded here.
  return std::visit(
      [&](const auto& why) -> std::string {
        using Reason = std::decay_t<decltype(why)>;
        if constexpr (std::is_same_v<Reason, roadjob::FileRefused>) {
          return "无法读取 " + why.file + "：" + chineseReadErrorText(why.error, why.message);
        } else if constexpr (std::is_same_v<Reason, roadjob::EngineRefused>) {
          return engineText(why, job);
        } else if constexpr (std::is_same_v<Reason, roadjob::OutOfRange>) {
          // An end-chainage limit comes from the start chainage plus the road's length, so the
          // start chainage is given first as the cause.
          if (why.field == "end_chainage" && job) {
            return "起点里程 " + messageNumberText(job->startChainage) + " m 使" +
                   outOfRangeText(why, refusal.input, job->elements.has_value());
          }
          // Without a job, the field is not treated as belonging to an element road.
          return outOfRangeText(why, refusal.input, job && job->elements.has_value());
        } else if constexpr (std::is_same_v<Reason, roadjob::TooManyStakes>) {
          // `place.interval` is the stake interval that produced the count.
          return "桩距 " + messageNumberText(place.interval) + " m 在这条路上有 " +
                 messageNumberText(why.count) + " 个桩，超过最多的 " + messageNumberText(why.most) +
                 " 个";
        } else if constexpr (std::is_same_v<Reason, roadjob::InShortChain>) {
          return "桩号 " + road::chainageText(why.chainage) + " 落在短链 " +
                 road::chainageText(why.back) + " = " + road::chainageText(why.ahead) +
                 " 之内，不对应路上的任何点";
        } else if constexpr (std::is_same_v<Reason, roadjob::SectionRefused>) {
          return sectionText(why.refusal);
        } else if constexpr (std::is_same_v<Reason, roadjob::EarthworkRefused>) {
          return earthworkText(why.refusal);
        } else if constexpr (std::is_same_v<Reason, roadjob::BothGiven>) {
          return "横断面模板与横坡只能给一种";
        } else if constexpr (std::is_same_v<Reason, roadjob::NeedsInput>) {
          return neededText(why.needed);
        } else if constexpr (std::is_same_v<Reason, roadjob::MissingValue>) {
          return "缺少地面高程";
        } else {
          static_assert(std::is_same_v<Reason, roadjob::OffTheRoad>);
          return "桩号 " + road::chainageText(why.chainage) + " 不在路上：路线自 " +
                 road::chainageText(why.start) + " 至 " + road::chainageText(why.end);
        }
      },
      refusal.reason);
}

// A whole table's or a file's refusal names no point.
bool namesNoPoint(const JobRefusal& refusal) {
  return std::visit(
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
}

}  // namespace

std::string messageNumberText(double value) {
  // Finite values from 1e15 upward, and non-finite ones, go straight to the shortest form.
  constexpr double kPlainUpTo = 1e15;  // beyond it, a fixed text is a row of digits nobody reads
  constexpr int kMostDecimals = 17;
  if (!std::isfinite(value) || std::fabs(value) >= kPlainUpTo) return road::shortestText(value);
  // Tries 0 to 16 decimals and returns the first fixed text that reads back to exactly the same
  // double. E.g. for 0.1, "0" reads as 0 and fails, while "0.1" reads as 0.1 and is returned; for
  // 1e-20 no count fits, so the shortest form is used.
  for (int decimals = 0; decimals < kMostDecimals; ++decimals) {
    const std::string text = road::fixedText(value, decimals);
    const road::NumberReading read = road::readNumber(text);
    if (read.ok() && read.value == value) return text;
  }
  return road::shortestText(value);
}

std::string chineseRefusalText(const JobRefusal& refusal, const RefusalPlace& place) {
  std::string text = reasonText(refusal, place);
  // A file refusal gets neither a point nor a subject, since its text already names the file.
  if (const bool isFile = std::holds_alternative<roadjob::FileRefused>(refusal.reason); isFile) {
    return text;  // names its file
  }
  if (!namesNoPoint(refusal)) {
    // A point prefix is added only when the refusal concerns a point and `pointOf` finds a name;
    // field values return empty and get none.
    if (const std::string point = pointOf(refusal, place); !point.empty()) {
      text = point + "：" + text;
    }
  }
  // The subject, when given, leads the sentence, ahead of the point.
  return place.subject.empty() ? text : place.subject + "：" + text;
}

std::string refusalText(const JobRefusal& refusal, const RefusalPlace& place, Language language) {
  return language == Language::Chinese ? chineseRefusalText(refusal, place)
                                       : englishRefusalText(refusal, place);
}

// Exposes the element wording to callers outside this file.
std::string chineseElementText(const road::ElementTableError& error) { return elementText(error); }

}  // namespace curvestake::jobtext
