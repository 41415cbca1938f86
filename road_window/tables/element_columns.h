#pragma once

#include <QtGlobal>
#include <array>
#include <string>

#include "road_window/tables/text_table.h"

// The element table's columns (线元表), in the order ramp design tables print them. The field
// names are the ones the element method uses when it names the field of a refusal, so that a
// refusal finds its cell.
namespace curvestake::roadui {

enum ElementColumn {
  kElementNameColumn,
  kElementChainageColumn,
  kElementXColumn,
  kElementYColumn,
  kElementAzimuthColumn,
  kElementLengthColumn,
  kElementRadiusStartColumn,
  kElementRadiusEndColumn,
  kElementTurnColumn,
  kElementAColumn
};
inline constexpr int kElementColumnCount = 10;

inline constexpr std::array<TableColumn, kElementColumnCount> kElementColumns{{
    {QT_TRANSLATE_NOOP("TableColumns", "线元"), "name",
     QT_TRANSLATE_NOOP("TableColumns", "线元名称，可空")},
    {QT_TRANSLATE_NOOP("TableColumns", "起点桩号"), "chainage",
     QT_TRANSLATE_NOOP("TableColumns",
                       "线元起点桩号：米数或 K1+234.56；第一行必填，以下各行填了即校核")},
    {QT_TRANSLATE_NOOP("TableColumns", "起点X"), "x",
     QT_TRANSLATE_NOOP("TableColumns", "起点北坐标 X (m)；第一行必填，以下各行填了即校核")},
    {QT_TRANSLATE_NOOP("TableColumns", "起点Y"), "y",
     QT_TRANSLATE_NOOP("TableColumns", "起点东坐标 Y (m)；第一行必填，以下各行填了即校核")},
    {QT_TRANSLATE_NOOP("TableColumns", "起点方位角"), "azimuth",
     QT_TRANSLATE_NOOP(
         "TableColumns",
         "起点方位角：十进制度或 146°50′55.6″、146-50-55.6；第一行必填，以下各行填了即校核")},
    {QT_TRANSLATE_NOOP("TableColumns", "长度"), "length",
     QT_TRANSLATE_NOOP("TableColumns", "线元长度 L (m)")},
    {QT_TRANSLATE_NOOP("TableColumns", "起点半径"), "radius_start",
     QT_TRANSLATE_NOOP("TableColumns", "起点半径 R1 (m)；直线端填 ∞、0 或空")},
    {QT_TRANSLATE_NOOP("TableColumns", "终点半径"), "radius_end",
     QT_TRANSLATE_NOOP("TableColumns", "终点半径 R2 (m)；直线端填 ∞、0 或空")},
    {QT_TRANSLATE_NOOP("TableColumns", "转向"), "turn",
     QT_TRANSLATE_NOOP("TableColumns", "左或右；直线可空")},
    {QT_TRANSLATE_NOOP("TableColumns", "A"), "a",
     QT_TRANSLATE_NOOP("TableColumns", "缓和曲线参数 A (m)；两端半径都给时为校核，可空")},
}};

// The column whose engine field name is `field`, or -1 when the refusal names no column.
int elementColumnOfField(const std::string& field);

using ElementTextRow = TextRow<kElementColumnCount>;

// A whole row gives at least the element's name, start and length.
inline constexpr TableLayout kElementTableLayout{kElementColumns, kElementRadiusStartColumn,
                                                 kElementNameColumn, kElementChainageColumn, false};

}  // namespace curvestake::roadui
