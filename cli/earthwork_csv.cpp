#include "cli/earthwork_csv.h"

#include "alignment_files/cell_text.h"
#include "alignment_files/csv_fields.h"
#include "road_text/chainage_text.h"
#include "road_text/number_writing.h"

namespace curvestake::cli {

std::string earthworkCsv(std::span<const roadjob::EarthworkRow> rows) {
  constexpr int kDecimals = 3;
  std::string out(road::kUtf8Bom);
  out += "from,to,length,cut_volume,fill_volume,cut_total,fill_total,complete";
  out += road::kRowEnd;
  for (const roadjob::EarthworkRow& row : rows) {
    out += road::chainageText(row.from) + ',' + road::chainageText(row.to) + ',' +
           road::fixedText(row.length, kDecimals) + ',';
    if (row.volume) {
      out += road::fixedText(row.volume->cut, kDecimals) + ',' +
             road::fixedText(row.volume->fill, kDecimals);
    } else {
      out += ',';
    }
    out += ',' + road::fixedText(row.total.cut, kDecimals) + ',' +
           road::fixedText(row.total.fill, kDecimals) + ',' + (row.totalComplete ? "yes" : "no");
    out += road::kRowEnd;
  }
  return out;
}

}  // namespace curvestake::cli
