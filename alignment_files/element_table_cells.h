#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "alignment/element_table.h"
#include "alignment_files/table_cells.h"
#include "road_text/number_reading.h"

// The element table (线元表) from a table's rows, wherever they came from (a CSV file, a sheet),
// one element a row under a header row naming its columns in any order and letter case:
//   name,chainage,x,y,azimuth,length,radius_start,radius_end,turn[,a]
// or as design tables print them: 线元/名称, 起点桩号, 起点X, 起点Y, 起点方位角, 长度, 起点半径,
// 终点半径, 转向, A/参数; a unit in brackets after a header is allowed, other columns are ignored.
// - chainage as readChainage takes it; the first row gives chainage, x, y and azimuth, later
//   rows may (each one given is a check on where the elements before end).
// - azimuth in decimal degrees or with degree-minute-second marks (angle_cell.h); a column
//   azimuth_dms (方位角(度.分秒)) instead holds the packed ddd.mmss form of calculators.
// - radii: blank, 0, inf or ∞ for infinite (a blank is found from A where A gives it).
// - turn: left/right, L/R, 左/右 (左偏, 右偏); blank on a straight.
namespace curvestake::road {

// The table read, and for each element the table's row (1-based, as a spreadsheet shows it) it
// came from.
struct ElementTableCells {
  ElementTable table;
  std::vector<int> sheetRows;
};

// Whether the rows are an element table's: a row before any data (a row of two numbers or
// more) names a length column and a start or end radius column. Design tables of JDs name
// neither.
bool isElementTable(TableRows rows);

// A radius cell: a number, or a word for infinite (inf, ∞, 无穷 …) as +∞.
NumberReading readElementRadius(std::string_view text);

// A turn cell: left/right, L/R, 左/右 (左偏, 右偏 …) in any letter case; a blank is Turn::None,
// anything else none.
std::optional<Turn> readTurn(std::string_view text);

// The table, built once to check it: a refusal of the element method (a start that does not fit,
// A against the radii) names the table's row and column as the reader's own do. Refusals are
// thrown (TableFault), as readTable expects.
ElementTableCells elementTableFromRows(TableRows rows);

}  // namespace curvestake::road
