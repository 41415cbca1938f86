#pragma once

#include <QString>
#include <array>
#include <variant>

// The numbers beside the tables that say how the road is staked and how its cross section falls.
namespace curvestake::roadui {

struct RoadParameters {
  double startChainage = 0;  // m, of the start point
  double interval = 20;      // m between whole stations
  double leftOffset = 0;     // m to the left of the centre line, ≥ 0
  double rightOffset = 0;    // m to the right, ≥ 0
  // Cross slopes, % (negative falling away from the centre line, see profile/cross_slope.h).
  double leftSlopePercent = 0;
  double rightSlopePercent = 0;
};

enum class Parameter { StartChainage, Interval, LeftOffset, RightOffset, LeftSlope, RightSlope };
inline constexpr int kParameterCount = 6;

// One parameter as the window offers it: caption, tooltip, its start value, the unit and the
// least decimals its text shows. The values it takes are the road job's (road_job/job_limits.h);
// offsets are distances and never negative.
struct ParameterField {
  Parameter parameter;
  const char* objectName;
  const char* caption;  // source texts of the context "RoadParameters", shown translated
  const char* tooltip;
  double start;
  const char* unit;
  int decimals;
};

// In the order of `Parameter`.
inline constexpr std::array<ParameterField, kParameterCount> kParameterFields{{
    {Parameter::StartChainage, "startChainage", QT_TRANSLATE_NOOP("RoadParameters", "起点里程"),
     QT_TRANSLATE_NOOP("RoadParameters", "起点的里程 (m)"), 0, "m", 3},
    {Parameter::Interval, "interval", QT_TRANSLATE_NOOP("RoadParameters", "桩距"),
     QT_TRANSLATE_NOOP("RoadParameters", "整桩间距 (m)"), 20, "m", 3},
    {Parameter::LeftOffset, "leftOffset", QT_TRANSLATE_NOOP("RoadParameters", "左边桩距"),
     QT_TRANSLATE_NOOP("RoadParameters", "左边桩到中线的距离 (m)"), 0, "m", 3},
    {Parameter::RightOffset, "rightOffset", QT_TRANSLATE_NOOP("RoadParameters", "右边桩距"),
     QT_TRANSLATE_NOOP("RoadParameters", "右边桩到中线的距离 (m)"), 0, "m", 3},
    {Parameter::LeftSlope, "leftSlope", QT_TRANSLATE_NOOP("RoadParameters", "左横坡"),
     QT_TRANSLATE_NOOP("RoadParameters", "左侧横坡 (%)：负值为背离中线下降（路拱 −2 %）"), 0, "%",
     2},
    {Parameter::RightSlope, "rightSlope", QT_TRANSLATE_NOOP("RoadParameters", "右横坡"),
     QT_TRANSLATE_NOOP("RoadParameters", "右侧横坡 (%)：负值为背离中线下降（路拱 −2 %）"), 0, "%",
     2},
}};

const ParameterField& fieldOf(Parameter parameter);
double valueOf(const RoadParameters& parameters, Parameter parameter);
void setValueOf(RoadParameters& parameters, Parameter parameter, double value);

// The parameter's text as a field shows it: the least decimals of its field, more where the value
// has them, so that the text reads back to the same number.
QString parameterText(Parameter parameter, double value);

// The value a typed text gives, or one line saying why it gives none: no number, a negative
// offset, or a number the road job refuses (beyond its limits). Nothing is rounded or moved into
// the range.
std::variant<double, QString> readParameter(Parameter parameter, const QString& text);

}  // namespace curvestake::roadui
