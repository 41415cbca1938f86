#pragma once

#include <span>
#include <string>

#include "road_job/earthwork_answers.h"

namespace curvestake::cli {

// The earthwork table as CSV for a spreadsheet (UTF-8 with a byte order mark, CRLF): a header
// row, then one row between neighbouring surveyed stations:
//   from,to,length,cut_volume,fill_volume,cut_total,fill_total,complete
// chainages in K-form of the broken stationing (K0+120.000), lengths in m and volumes in m³ to
// three decimals; a row whose volume is unknown (a station without areas) leaves its volumes
// blank, and the last column "complete" says no once such a row lies behind the totals.
std::string earthworkCsv(std::span<const roadjob::EarthworkRow> rows);

}  // namespace curvestake::cli
