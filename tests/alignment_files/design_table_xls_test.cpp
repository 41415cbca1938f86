#include "alignment_files/design_table_xls.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>

#include "files_fixture.h"

namespace curvestake::road {
namespace {

ReadResult<DesignTable> readXls(const std::string& bytes) {
  return readDesignTableXls(
      std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

// data/jd_table.xls: the realistic table under a title row, as a spreadsheet user types it: most
// cells numbers, JD2's Y a text with blanks around it, JD3's radius a text, its transition
// cells left empty.
TEST(DesignTableXls, ReadsTheFirstSheetWithNumberAndTextCells) {
  test::expectSameTable(test::realisticTable(),
                        test::valueOrFail(readXls(test::dataFile("jd_table.xls"))));
}

TEST(DesignTableXls, RefusalsNameTheSheetsRowAndColumn) {
  const auto bad = readXls(test::dataFile("jd_table_bad_radius.xls"));
  ASSERT_FALSE(bad.ok());
  EXPECT_EQ(bad.error().row, 6);
  EXPECT_EQ(bad.error().column, 4);
  EXPECT_NE(bad.error().message.find("row 6, point \"JD3\", column D (\"半径\"): \"R1200\""),
            std::string::npos)
      << bad.error().message;

  // Not a workbook at all: the component's own words say what the file is.
  const auto notXls = readXls("name,x,y\n");
  ASSERT_FALSE(notXls.ok());
  EXPECT_NE(notXls.error().message.find("workbook could not be read"), std::string::npos);
}

}  // namespace
}  // namespace curvestake::road
