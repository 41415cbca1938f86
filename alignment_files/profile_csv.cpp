#include "alignment_files/profile_csv.h"

#include <string>

#include "alignment_files/csv_fields.h"
#include "alignment_files/profile_cells.h"
#include "road_text/number_writing.h"

namespace curvestake::road {

ReadResult<ProfileTable> readProfileCsv(std::string_view fileBytes) {
  return readTable<ProfileTable>(TableSource::Text, fileBytes, profileTableFromRows);
}

namespace {

std::string optionalNumberText(double value) {
  return value == 0 ? std::string() : shortestText(value);
}

}  // namespace

std::string writeProfileCsv(const ProfileTable& table) {
  std::string out(kUtf8Bom);
  out += "name,chainage,elevation,radius,length";
  out += kRowEnd;
  for (std::size_t i = 0; i < table.points.size(); ++i) {
    const ProfilePoint& p = table.points[i];
    const bool isPvi = i > 0 && i + 1 < table.points.size();
    out += textField(p.name);
    out += ',' + shortestText(p.chainage) + ',' + shortestText(p.elevation) + ',';
    if (isPvi)
      out += optionalNumberText(p.radius) + ',' + optionalNumberText(p.length);
    else
      out += ',';
    out += kRowEnd;
  }
  return out;
}

}  // namespace curvestake::road
