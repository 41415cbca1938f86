#pragma once

#include <optional>

#include "alignment_files/read_result.h"
#include "road_job/road_job.h"
#include "section_files/section_cells.h"

// The cross-section book (横断面测量记录) as a table. On paper each station is one line: the
// chainage in the middle column, the left side's points written leftward from it and the right
// side's rightward, each point a fraction 高差/平距 (rise over horizontal distance) from the
// point before it, the first from the centre stake (标杆皮尺法, pole and tape):
//
//   左侧                                   桩号      中桩高程   右侧
//   -0.6/11.0   -1.8/8.5   -1.6/6.0       K4+000    50.35      +1.5/4.6   +0.9/4.4
//
// The same table typed into a spreadsheet, as CSV or the first sheet of an .xls workbook:
// - The header row holds the chainage column (桩号, 里程, chainage, station) and marks the sides:
//   a side word over the side's first column (左侧/左/left, 右侧/右/right; a merged cell leaves
//   the others blank) or the pairs' words (高差/平距, or 平距 and 高差 over columns of their
//   own). Columns left of the chainage column are the left side's, columns right of it the
//   right side's; a column headed by any other word (备注) is neither.
// - The centre stake's ground elevation in a column of its own (中桩高程, 中桩地面高程, 地面高程,
//   高程, centre elevation); a station without it is refused, as the book's heights start
//   there. It is the levelled centre-line ground (中平测量), never the design profile.
// - A point is one cell "高差/平距" (-0.6/11.0), or two cells under columns headed 平距 and 高差
//   (a second header row under the first may head them). On each side the filled cells are read
//   from the chainage column outward; blank cells are skipped, so a side's points may sit
//   against the chainage column or against the far edge.
// - A title or header cell naming 水准仪法 (level and tape) or "from centre" makes every pair a
//   distance and rise from the centre stake itself, the distances growing outward.
namespace curvestake::sectionfiles {

struct GroundBookFile {
  roadjob::GroundBook book;
  std::vector<int> fileRows;  // each station's row as a spreadsheet shows it
};

// The book the cells hold, or none when they hold no book's header (another kind of table).
// Refused naming the row and column: a cell that is no pair or number, half a pair in two
// cells, a chainage that cannot be read, no stations below the header.
std::optional<road::ReadResult<GroundBookFile>> readGroundBook(const detail::CellRows& cells);

}  // namespace curvestake::sectionfiles
