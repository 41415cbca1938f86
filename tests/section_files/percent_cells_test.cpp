// Slopes typed into a spreadsheet as percentages: the cell holds −0.02 and shows −2%.
#include <gtest/gtest.h>

#include <string>

#include "section_files/section_tables.h"

namespace curvestake::sectionfiles {
namespace {

// data/section_template_percent.xls, saved by LibreOffice Calc from the .fods beside it: the
// lanes' slope −0.02 in the built-in format 0%, the shoulders' −0.03 in a format of its own,
// 0.0%. Both read as the per cent they show.
TEST(PercentCells, ASlopeFormattedAsAPercentageReadsAsShown) {
  const auto table =
      readTemplateFile(std::string(SECTION_FILES_DATA) + "/section_template_percent.xls");
  ASSERT_TRUE(table.ok()) << table.error().message;
  const auto& rows = table.value().rows;
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].code, "行车道");
  EXPECT_EQ(rows[0].slopePercent, -2);
  EXPECT_EQ(rows[0].width, 3.75);
  EXPECT_EQ(rows[1].slopePercent, -3);
}

}  // namespace
}  // namespace curvestake::sectionfiles
