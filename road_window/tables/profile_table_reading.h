#pragma once

#include <variant>
#include <vector>

#include "profile/vertical_profile.h"
#include "road_window/tables/profile_columns.h"
#include "road_window/tables/text_table.h"

// Between the typed profile table and the profile engine's table.
namespace curvestake::roadui {

// The profile table the texts describe, read as the profile files are: chainages as numbers or
// K-form ("K1+234.56"), an empty R or L is 0, R and L of the start and end points unread; each
// point is named by its chainage cell, so that the engine's refusals name what the table shows.
std::variant<road::ProfileTable, TableProblem> readProfileRows(const std::vector<ProfileRow>& rows);

// The texts of a profile table: chainages in K-form where that reads back exactly, elevations to
// the millimetre at least, R and L the shortest text (empty for none).
std::vector<ProfileRow> profileRowsOf(const road::ProfileTable& table);

// A chainage as a table cell shows it: K-form to the millimetre at least, more decimals where
// the chainage has them, so that it reads back to the same number.
QString chainageCellText(double chainage);

}  // namespace curvestake::roadui
