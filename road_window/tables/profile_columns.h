#pragma once

#include <array>

#include "road_window/tables/text_table.h"

// The profile table's columns (变坡点表), as the profile files give them: a PVI's vertical curve
// by its radius R or by its length L.
namespace curvestake::roadui {

enum ProfileColumn {
  kProfileChainageColumn,
  kProfileElevationColumn,
  kProfileRadiusColumn,
  kProfileLengthColumn
};
inline constexpr int kProfileColumnCount = 4;

inline constexpr std::array<TableColumn, kProfileColumnCount> kProfileColumns{{
    {u"桩号", "chainage", u"起点、变坡点、终点的桩号：米数或 K1+234.56"},
    {u"高程", "elevation", u"设计高程 (m)"},
    {u"竖曲线半径 R", "radius", u"竖曲线半径 R (m)；与 L 给一个即可"},
    {u"竖曲线长 L", "length", u"竖曲线长 L (m)；给了 R 时可空"},
}};

using ProfileRow = TextRow<kProfileColumnCount>;

inline constexpr TableLayout kProfileTableLayout{kProfileColumns, kProfileRadiusColumn, -1,
                                                 kProfileChainageColumn};

}  // namespace curvestake::roadui
