#include "road_window/document/road_parameters.h"

#include <QCoreApplication>
#include <optional>
#include <vector>

#include "road_job/job_checks.h"
#include "road_window/document/job_refusal_text.h"
#include "road_window/tables/text_table.h"
#include "road_window/texts/number_text.h"

namespace curvestake::roadui {

namespace {

constexpr int kMostDecimals = 17;

// The road job's own check of the parameter's value: the same limits as every job's.
std::optional<roadjob::JobRefusal> limitRefusal(Parameter parameter, double value) {
  using roadjob::JobInput;
  switch (parameter) {
    case Parameter::StartChainage:
      return roadjob::checkMagnitude(JobInput::StartChainage, "start_chainage", value);
    case Parameter::Interval:
      return roadjob::checkInterval(value);
    case Parameter::LeftOffset:
      return roadjob::checkMagnitude(JobInput::LeftOffset, "offset", value);
    case Parameter::RightOffset:
      return roadjob::checkMagnitude(JobInput::RightOffset, "offset", value);
    case Parameter::LeftSlope:
      return roadjob::checkCrossSlopes(std::vector<road::CrossSlopeRow>{{0, {value, 0}}});
    case Parameter::RightSlope:
      return roadjob::checkCrossSlopes(std::vector<road::CrossSlopeRow>{{0, {0, value}}});
  }
  return std::nullopt;
}

}  // namespace

const ParameterField& fieldOf(Parameter parameter) {
  return kParameterFields[static_cast<std::size_t>(parameter)];
}

double valueOf(const RoadParameters& parameters, Parameter parameter) {
  switch (parameter) {
    case Parameter::StartChainage:
      return parameters.startChainage;
    case Parameter::Interval:
      return parameters.interval;
    case Parameter::LeftOffset:
      return parameters.leftOffset;
    case Parameter::RightOffset:
      return parameters.rightOffset;
    case Parameter::LeftSlope:
      return parameters.leftSlopePercent;
    case Parameter::RightSlope:
      return parameters.rightSlopePercent;
  }
  return 0;
}

void setValueOf(RoadParameters& parameters, Parameter parameter, double value) {
  switch (parameter) {
    case Parameter::StartChainage:
      parameters.startChainage = value;
      return;
    case Parameter::Interval:
      parameters.interval = value;
      return;
    case Parameter::LeftOffset:
      parameters.leftOffset = value;
      return;
    case Parameter::RightOffset:
      parameters.rightOffset = value;
      return;
    case Parameter::LeftSlope:
      parameters.leftSlopePercent = value;
      return;
    case Parameter::RightSlope:
      parameters.rightSlopePercent = value;
      return;
  }
}

QString parameterText(Parameter parameter, double value) {
  for (int decimals = fieldOf(parameter).decimals; decimals <= kMostDecimals; ++decimals) {
    const QString text = fixedText(value, decimals);
    if (readNumber(text) == value) return text;
  }
  return shortestText(value);
}

std::variant<double, QString> readParameter(Parameter parameter, const QString& text) {
  const ParameterField& field = fieldOf(parameter);
  const QString caption = QCoreApplication::translate("RoadParameters", field.caption);
  if (text.trimmed().isEmpty())
    return QCoreApplication::translate("RoadParameters", "%1未填").arg(caption);
  const auto value = readNumber(text);
  if (!value)
    return QCoreApplication::translate("RoadParameters", "%1“%2”不是数")
        .arg(caption, quotedCellText(text));
  const bool isOffset = parameter == Parameter::LeftOffset || parameter == Parameter::RightOffset;
  if (isOffset && *value < 0) {
    return QCoreApplication::translate("RoadParameters", "%1 %2 m 不能为负：边桩距是到中线的距离")
        .arg(caption, quotedCellText(text));
  }
  if (const auto refusal = limitRefusal(parameter, *value)) {
    return jobRefusalText(*refusal, roadjob::RoadJob{});
  }
  return *value;
}

}  // namespace curvestake::roadui
