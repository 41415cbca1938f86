#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "alignment_files/read_result.h"
#include "alignment_files/table_cells.h"

// Measured points as controllers export them, for the inverse question (where on the road is
// this point?).
namespace curvestake::road {

struct MeasuredPoint {
  std::string name;         // empty when the file has no name column
  double x = 0;             // northing
  double y = 0;             // easting
  std::optional<double> z;  // height, when the file has one
};

// fileBytes: the whole file, in the separators and encodings of design_table_csv.h.
// Layouts: x,y | name,x,y | name,x,y,z | x,y,z, with or without a header row. A header row
// (one whose coordinate cells are not numbers) places the columns by name: name/点名/点号,
// x, y, z/h/高程. Without a header, three columns are name,x,y when every first cell is a
// whole number or not a number at all (point numbers), and x,y,z when any has a decimal point.
// Empty rows are skipped. Errors name the row.
ReadResult<std::vector<MeasuredPoint>> readPointsCsv(std::string_view fileBytes);

// The same from a table's rows (a CSV file's or a sheet's); refusals are thrown (TableFault),
// as readTable expects.
std::vector<MeasuredPoint> pointsFromRows(TableRows rows);

}  // namespace curvestake::road
