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
    {QT_TRANSLATE_NOOP("TableColumns", "桩号"), "chainage",
     QT_TRANSLATE_NOOP("TableColumns", "起点、变坡点、终点的桩号：米数或 K1+234.56")},
    {QT_TRANSLATE_NOOP("TableColumns", "高程"), "elevation",
     QT_TRANSLATE_NOOP("TableColumns", "设计高程 (m)")},
    {QT_TRANSLATE_NOOP("TableColumns", "竖曲线半径 R"), "radius",
     QT_TRANSLATE_NOOP("TableColumns", "竖曲线半径 R (m)；与 L 给一个即可")},
    {QT_TRANSLATE_NOOP("TableColumns", "竖曲线长 L"), "length",
     QT_TRANSLATE_NOOP("TableColumns", "竖曲线长 L (m)；给了 R 时可空")},
}};

using ProfileRow = TextRow<kProfileColumnCount>;

inline constexpr TableLayout kProfileTableLayout{kProfileColumns, kProfileRadiusColumn, -1,
                                                 kProfileChainageColumn};

}  // namespace curvestake::roadui
