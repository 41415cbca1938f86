#pragma once

#include <variant>
#include <vector>

#include "cross_section/section_template.h"
#include "cross_section/superelevation.h"
#include "road_window/tables/section_columns.h"
#include "road_window/tables/text_table.h"

// Between the cross-section's typed tables and the rows the cross-section engine takes. The
// words (sides, yes/no) pass as typed, for the engine to judge and to name; numbers are read
// here, so that a text that is no number is marked in its cell.
namespace curvestake::roadui {

// Widths and slopes as numbers (a slope may end in '%'); rows numbered from 1 as the table shows
// them. Refused, naming the row and column: a width or slope empty or no number.
std::variant<std::vector<road::TemplateRow>, TableProblem> readTemplateRows(
    const std::vector<TemplateTextRow>& rows);

// Chainages as numbers or K-form (continuous: the window has no chain breaks), slopes (a
// trailing '%' allowed), widenings (empty is 0). Refused, naming the row and column: a chainage
// or slope empty or no number, a widening that is no number.
std::variant<std::vector<road::SuperelevationRow>, TableProblem> readSuperelevationRows(
    const std::vector<SuperelevationTextRow>& rows);

// The texts of rows read from a file: numbers in their shortest text, chainages in K-form.
std::vector<TemplateTextRow> templateTextRowsOf(const std::vector<road::TemplateRow>& rows);
std::vector<SuperelevationTextRow> superelevationTextRowsOf(
    const std::vector<road::SuperelevationRow>& rows);

}  // namespace curvestake::roadui
