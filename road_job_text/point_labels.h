#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// How a Chinese message names a point of a JD or profile table: as a surveyor reads the table,
// never by a row number. Both tables run from a start point (起点) through the points between to
// an end point (终点). Names are trimmed of blanks and quoted cut short.
namespace curvestake::jobtext {

// "起点 QD", "JD3", "终点 ZD"; a JD without a name is called after its place, as its stakes are
// ("JD3" on the fourth row), and the start and end without one are "起点" and "终点".
std::string jdPointLabel(std::string_view name, std::size_t row, std::size_t rowCount);

// "起点 K0+000", "变坡点 K0+620", "终点 K4+610", by the chainage as typed; a PVI whose chainage
// is empty is counted ("第 2 个变坡点").
std::string profilePointLabel(std::string_view chainage, std::size_t row, std::size_t rowCount);

}  // namespace curvestake::jobtext
