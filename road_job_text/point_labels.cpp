#include "road_job_text/point_labels.h"

#include "road_text/chainage_text.h"
#include "road_text/number_reading.h"
#include "road_text/quoted_text.h"

namespace curvestake::jobtext {

namespace {

std::string shownName(std::string_view name) { return road::shortened(road::trimmedBlanks(name)); }

// The start or the end point, followed by what the table calls it.
std::string endLabel(std::string_view end, std::string_view name) {
  const std::string shown = shownName(name);
  return shown.empty() ? std::string(end) : std::string(end) + " " + shown;
}

// A profile point's chainage as a stake list writes it: metres typed as a number become a station
// ("620" → "K0+620"); a K-form or anything else stays as typed.
std::string stationText(std::string_view chainage) {
  const road::NumberReading metres = road::readNumber(chainage);
  if (!metres.ok()) return std::string(chainage);
  return road::stationName(metres.value);
}

}  // namespace

std::string jdPointLabel(std::string_view name, std::size_t row, std::size_t rowCount) {
  if (row == 0) return endLabel("起点", name);
  if (row + 1 == rowCount) return endLabel("终点", name);
  const std::string shown = shownName(name);
  return shown.empty() ? "JD" + std::to_string(row) : shown;
}

std::string profilePointLabel(std::string_view typedChainage, std::size_t row,
                              std::size_t rowCount) {
  const std::string chainage = stationText(typedChainage);
  if (row == 0) return endLabel("起点", chainage);
  if (row + 1 == rowCount) return endLabel("终点", chainage);
  const std::string shown = shownName(chainage);
  return shown.empty() ? "第 " + std::to_string(row) + " 个变坡点" : "变坡点 " + shown;
}

}  // namespace curvestake::jobtext
