#include "road_window/texts/number_text.h"

#include "road_text/number_reading.h"
#include "road_text/number_writing.h"

namespace curvestake::roadui {

namespace {

// What a cell shows in fixed form at most; a longer number (past 10^60 or so, no real
// coordinate) shows in exponent form so that the column stays readable.
constexpr std::size_t kLongestFixedCell = 64;

}  // namespace

QString shortestText(double value) { return QString::fromStdString(road::shortestText(value)); }

QString fixedText(double value, int decimals) {
  const std::string text = road::fixedText(value, decimals);
  if (text.size() > kLongestFixedCell) return QString::number(value, 'g', 17);
  return QString::fromStdString(text);
}

QString millimetreText(double value) {
  constexpr int kLeastDecimals = 3;
  for (int decimals = kLeastDecimals; decimals < 17; ++decimals) {
    const QString text = fixedText(value, decimals);
    if (readNumber(text) == value) return text;
  }
  return shortestText(value);
}

std::optional<double> readNumber(const QString& text) {
  const road::NumberReading number = road::readNumber(text.toStdString());
  if (!number.ok()) return std::nullopt;
  return number.value;
}

}  // namespace curvestake::roadui
