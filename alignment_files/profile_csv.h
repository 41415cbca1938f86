#pragma once

#include <string>
#include <string_view>

#include "alignment_files/read_result.h"
#include "profile/vertical_profile.h"

// The profile (vertical alignment) as a delimited text file, one point a row under a header:
//   chainage,elevation,radius,length
// Columns are found by their header, in any order and any letter case, a unit in brackets
// allowed ("高程(m)"); the Chinese headers of profile tables are understood too: 变坡点桩号/桩号/
// 里程, 高程/设计高程, 竖曲线半径/半径/R, 竖曲线长/曲线长/L, and an optional name column
// (name, 点名, 变坡点号). Columns with other headers (切线长, 外距, 坡度…) are ignored.
// The first data row is the start point, the last the end point, the rows between PVIs; each PVI
// gives R or L (either column may be missing, empty cells are 0), the start and end points
// neither. Chainages are numbers (m) or K-form ("K1+234.56") in the road's broken stationing;
// a point without a name column is named by its chainage cell.
namespace curvestake::road {

// fileBytes: the whole file, in the separators and encodings of design_table_csv.h.
ReadResult<ProfileTable> readProfileCsv(std::string_view fileBytes);

// The table as UTF-8 with a BOM (spreadsheet programs take it so), CRLF rows under the header
// name,chainage,elevation,radius,length: chainages as numbers, every number the shortest text
// that reads back as the same double, R and L empty where they are 0 and on the end rows, so
// that readProfileCsv gives the table back bit for bit.
std::string writeProfileCsv(const ProfileTable& table);

}  // namespace curvestake::road
