#pragma once

#include <string>

#include "alignment/element_table.h"

namespace curvestake::road {

// The element table as a CSV file for spreadsheets and field calculators: UTF-8 with BOM, comma
// separated, CRLF rows, header name,chainage,x,y,azimuth,length,radius_start,radius_end,turn,a;
// azimuths in decimal degrees, infinite radii as "inf", turns "left"/"right" (blank on a
// straight), A blank where the row has none; every number the shortest text that reads back to
// the same double. Read back (element_table_cells.h), it gives the same road.
std::string writeElementTableCsv(const ElementTable& table);

}  // namespace curvestake::road
