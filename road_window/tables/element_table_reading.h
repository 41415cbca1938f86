#pragma once

#include <variant>
#include <vector>

#include "alignment/element_table.h"
#include "road_window/tables/element_columns.h"
#include "road_window/tables/text_table.h"

// Between the typed element table and the engine's element table.
namespace curvestake::roadui {

// The element table the texts describe, read as element table files are: a chainage as a number
// or K1+234.56, an azimuth in decimal degrees or with degree-minute-second marks, a radius blank
// (found from A where A gives it), 0, inf or ∞ for a straight end, a turn as 左/右, L/R or
// left/right. Length must be a number on every row; the other cells may be blank, the first
// row's start excepted, which the element method refuses naming its cell.
std::variant<road::ElementTable, TableProblem> readElementRows(
    const std::vector<ElementTextRow>& rows);

// The texts of an element table that read back to the same table: coordinates, lengths and
// radii to the millimetre at least (more decimals where the value has them), chainages as
// K-forms, azimuths in degrees, minutes and seconds to 0.1″ where that reads back exactly and
// with more decimals of the second where it does not, infinite radii as ∞, turns as 左/右.
std::vector<ElementTextRow> elementRowsOf(const road::ElementTable& table);

}  // namespace curvestake::roadui
