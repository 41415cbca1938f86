#pragma once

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
    {u"侧", "side", u"左、右或两侧（left、right、both）"},
    {u"代码", "code", u"该部分外边缘点的名称：行车道、硬路肩、土路肩…"},
    {u"宽度", "width", u"宽度 (m)，不含加宽"},
    {u"横坡", "slope", u"正常路拱的横坡 (%)：负值为背离中线下降"},
    {u"旋转", "rotates", u"是否随超高旋转：是/否，空为是"},
    {u"加宽", "widens", u"是否加宽：是/否，空为每侧第一个旋转部分"},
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
    {u"桩号", "chainage", u"桩号：米数或 K1+234.56，由小到大"},
    {u"左横坡", "left", u"左侧旋转部分的横坡 (%)：负值为背离中线下降"},
    {u"右横坡", "right", u"右侧旋转部分的横坡 (%)：负值为背离中线下降"},
    {u"左加宽", "left_widening", u"左侧加宽 (m)，空为 0"},
    {u"右加宽", "right_widening", u"右侧加宽 (m)，空为 0"},
}};

using SuperelevationTextRow = TextRow<kSuperelevationColumnCount>;

inline constexpr TableLayout kSuperelevationTableLayout{kSuperelevationColumns, 3, -1,
                                                        kSuperChainageColumn, false};

}  // namespace curvestake::roadui
