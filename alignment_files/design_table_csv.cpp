#include "alignment_files/design_table_csv.h"

#include "alignment_files/csv_fields.h"
#include "alignment_files/design_table_cells.h"
#include "road_text/number_writing.h"

namespace curvestake::road {

ReadResult<DesignTable> readDesignTableCsv(std::string_view fileBytes) {
  return readTable<DesignTable>(TableSource::Text, fileBytes, designTableFromRows);
}

std::string writeDesignTableCsv(const DesignTable& table) {
  std::string out(kUtf8Bom);
  out += "name,x,y,radius,ls_in,ls_out";
  out += kRowEnd;
  for (std::size_t i = 0; i < table.points.size(); ++i) {
    const DesignPoint& p = table.points[i];
    const bool isJd = i > 0 && i + 1 < table.points.size();
    out += textField(p.name);
    out += ',' + shortestText(p.x) + ',' + shortestText(p.y);
    if (isJd) {
      out +=
          ',' + shortestText(p.radius) + ',' + shortestText(p.lsIn) + ',' + shortestText(p.lsOut);
    } else {
      out += ",,,";
    }
    out += kRowEnd;
  }
  return out;
}

}  // namespace curvestake::road
