#pragma once

#include <array>
#include <string>

#include "road_window/tables/text_table.h"

// The JD table's columns, in the order a design table (直线、曲线及转角表) lists them. The field
// names are the ones the alignment engine uses when it names the field of a refusal, so that a
// refusal finds its cell.
namespace curvestake::roadui {

enum JdColumn { kNameColumn, kXColumn, kYColumn, kRadiusColumn, kLsInColumn, kLsOutColumn };
inline constexpr int kJdColumnCount = 6;

inline constexpr std::array<TableColumn, kJdColumnCount> kJdColumns{{
    {QT_TRANSLATE_NOOP("TableColumns", "点名"), "name",
     QT_TRANSLATE_NOOP("TableColumns", "起点、交点（JD）、终点的名称")},
    {QT_TRANSLATE_NOOP("TableColumns", "X"), "x",
     QT_TRANSLATE_NOOP("TableColumns", "北坐标 X (m)")},
    {QT_TRANSLATE_NOOP("TableColumns", "Y"), "y",
     QT_TRANSLATE_NOOP("TableColumns", "东坐标 Y (m)")},
    {QT_TRANSLATE_NOOP("TableColumns", "R"), "radius",
     QT_TRANSLATE_NOOP("TableColumns", "圆曲线半径 R (m)")},
    {QT_TRANSLATE_NOOP("TableColumns", "Ls1"), "ls_in",
     QT_TRANSLATE_NOOP("TableColumns", "前缓和曲线长 Ls1 (m)，0 为无")},
    {QT_TRANSLATE_NOOP("TableColumns", "Ls2"), "ls_out",
     QT_TRANSLATE_NOOP("TableColumns", "后缓和曲线长 Ls2 (m)，空则同 Ls1")},
}};

// The column whose engine field name is `field`, or -1 when the refusal names no column.
int jdColumnOfField(const std::string& field);

using JdRow = TextRow<kJdColumnCount>;

inline constexpr TableLayout kJdTableLayout{kJdColumns, kRadiusColumn, kNameColumn};

}  // namespace curvestake::roadui
