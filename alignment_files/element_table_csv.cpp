#include "alignment_files/element_table_csv.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "alignment_files/csv_fields.h"
#include "road_text/number_writing.h"

namespace curvestake::road {
namespace {

std::string optionalNumber(const std::optional<double>& value) {
  return value ? shortestText(*value) : std::string();
}

std::string radiusText(const std::optional<double>& radius) {
  if (radius && std::isinf(*radius)) return "inf";
  return optionalNumber(radius);
}

}  // namespace

std::string writeElementTableCsv(const ElementTable& table) {
  std::string out(kUtf8Bom);
  out += "name,chainage,x,y,azimuth,length,radius_start,radius_end,turn,a";
  out += kRowEnd;
  for (const ElementRow& row : table.rows) {
    std::optional<double> degrees;
    if (row.azimuth) degrees = *row.azimuth * (180 / std::numbers::pi);
    out += textField(row.name);
    out += ',' + optionalNumber(row.chainage) + ',' + optionalNumber(row.x) + ',' +
           optionalNumber(row.y) + ',' + optionalNumber(degrees) + ',' + shortestText(row.length) +
           ',' + radiusText(row.radiusStart) + ',' + radiusText(row.radiusEnd) + ',';
    out += row.turn == Turn::Left ? "left" : row.turn == Turn::Right ? "right" : "";
    out += ',' + optionalNumber(row.a);
    out += kRowEnd;
  }
  return out;
}

}  // namespace curvestake::road
