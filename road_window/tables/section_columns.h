#pragma once

#include <QtGlobal>
#include <array>

#include "road_window/tables/text_table.h"

// The cross-section's typed tables: the normal section (横断面模板) and the superelevation and
// widening table (超高加宽表), with the columns of their files. The field names are the ones the
// cross-section engine names in its refusals (cross_section/section_refusal.h).
namespace curvestake::roadui {

enum TemplateColumn {
  kTemplateSideColumn,
  kTemplateCodeColumn,
  kTemplateWidthColumn,
  kTemplateSlopeColumn,
  kTemplateRotatesColumn,
  kTemplateWidensColumn
};
inline constexpr int kTemplateColumnCount = 6;

inline constexpr std::array<TableColumn, kTemplateColumnCount> kTemplateColumns{{
    {QT_TRANSLATE_NOOP("TableColumns", "侧"), "side",
     QT_TRANSLATE_NOOP("TableColumns", "左、右或两侧（left、right、both）")},
    {QT_TRANSLATE_NOOP("TableColumns", "代码"), "code",
     QT_TRANSLATE_NOOP("TableColumns", "该部分外边缘点的名称：行车道、硬路肩、土路肩…")},
    {QT_TRANSLATE_NOOP("TableColumns", "宽度"), "width",
     QT_TRANSLATE_NOOP("TableColumns", "宽度 (m)，不含加宽")},
    {QT_TRANSLATE_NOOP("TableColumns", "横坡"), "slope",
     QT_TRANSLATE_NOOP("TableColumns", "正常路拱的横坡 (%)：负值为背离中线下降")},
    {QT_TRANSLATE_NOOP("TableColumns", "旋转"), "rotates",
     QT_TRANSLATE_NOOP("TableColumns", "是否随超高旋转：是/否，空为是")},
    {QT_TRANSLATE_NOOP("TableColumns", "加宽"), "widens",
     QT_TRANSLATE_NOOP("TableColumns", "是否加宽：是/否，空为每侧第一个旋转部分")},
}};

using TemplateTextRow = TextRow<kTemplateColumnCount>;

inline constexpr TableLayout kTemplateTableLayout{kTemplateColumns, 4, kTemplateCodeColumn, -1,
                                                  false};

enum SuperelevationColumn {
  kSuperChainageColumn,
  kSuperLeftColumn,
  kSuperRightColumn,
  kSuperLeftWideningColumn,
  kSuperRightWideningColumn
};
inline constexpr int kSuperelevationColumnCount = 5;

inline constexpr std::array<TableColumn, kSuperelevationColumnCount> kSuperelevationColumns{{
    {QT_TRANSLATE_NOOP("TableColumns", "桩号"), "chainage",
     QT_TRANSLATE_NOOP("TableColumns", "桩号：米数或 K1+234.56，由小到大")},
    {QT_TRANSLATE_NOOP("TableColumns", "左横坡"), "left",
     QT_TRANSLATE_NOOP("TableColumns", "左侧旋转部分的横坡 (%)：负值为背离中线下降")},
    {QT_TRANSLATE_NOOP("TableColumns", "右横坡"), "right",
     QT_TRANSLATE_NOOP("TableColumns", "右侧旋转部分的横坡 (%)：负值为背离中线下降")},
    {QT_TRANSLATE_NOOP("TableColumns", "左加宽"), "left_widening",
     QT_TRANSLATE_NOOP("TableColumns", "左侧加宽 (m)，空为 0")},
    {QT_TRANSLATE_NOOP("TableColumns", "右加宽"), "right_widening",
     QT_TRANSLATE_NOOP("TableColumns", "右侧加宽 (m)，空为 0")},
}};

using SuperelevationTextRow = TextRow<kSuperelevationColumnCount>;

inline constexpr TableLayout kSuperelevationTableLayout{kSuperelevationColumns, 3, -1,
                                                        kSuperChainageColumn, false};

}  // namespace curvestake::roadui
