#include "alignment_files/controller_csv.h"

#include <gtest/gtest.h>

#include <vector>

namespace curvestake::road {
namespace {

Stake stake(std::string name, double chainage, double x, double y, bool mainPoint) {
  return Stake{std::move(name), chainage,          x,        y, 0, x - 1, y - 5, x + 1,
               y + 5,           ElementKind::Line, mainPoint};
}

TEST(ControllerCsv, CentreAlwaysAndASideOnlyWhereItsOffsetIsNotZero) {
  const std::vector<Stake> stakes = {
      stake("QD", 0, 3421000, 512000, true),
      stake("K0+020", 20, 3421020.123449, 512000.00006, false),
      stake("ZH JD1", 31.25, 3421031.25, -0.00004, true),
  };
  StakeOptions leftOnly;
  leftOnly.leftOffset = 5;
  EXPECT_EQ(writeControllerCsv(stakes, leftOnly),
            "\xEF\xBB\xBFname,x,y,code\r\n"
            "K0+000C,3421000.0000,512000.0000,QD\r\n"
            "K0+000L,3420999.0000,511995.0000,QD\r\n"
            "K0+020C,3421020.1234,512000.0001,\r\n"
            "K0+020L,3421019.1234,511995.0001,\r\n"
            "K0+031.25C,3421031.2500,0.0000,ZH JD1\r\n"  // -0.00004 shows no minus sign
            "K0+031.25L,3421030.2500,-5.0000,ZH JD1\r\n");

  StakeOptions both;
  both.leftOffset = 5;
  both.rightOffset = 7.5;
  const std::string text = writeControllerCsv(std::vector{stakes[1]}, both);
  EXPECT_NE(text.find("K0+020L,"), std::string::npos);
  EXPECT_NE(text.find("\r\nK0+020R,3421021.1234,512005.0001,\r\n"), std::string::npos);
}

// A spreadsheet opening the file must show these texts, never compute them.
TEST(ControllerCsv, TextsThatReadAsFormulasAreMadeHarmless) {
  const std::vector<Stake> stakes = {
      stake("QD", -12.5, 1, 2, true),  // a start before K0: "-K0+012.5C"
      stake("=HYPERLINK(\"http://x\",\"y\")", 10, 1, 2, true),
      stake("+1", 11, 1, 2, true),
      stake("@SUM(A1)", 12, 1, 2, true),
      stake("\tZH", 13, 1, 2, true),
      stake("YH, JD2", 14, 1, 2, true),
  };
  const std::string text = writeControllerCsv(stakes, StakeOptions{});
  EXPECT_NE(text.find("\r\n'-K0+012.5C,1.0000,2.0000,QD\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find(",\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\"\r\n"), std::string::npos)
      << text;
  EXPECT_NE(text.find(",'+1\r\n"), std::string::npos);
  EXPECT_NE(text.find(",'@SUM(A1)\r\n"), std::string::npos);
  EXPECT_NE(text.find(",ZH\r\n"), std::string::npos);  // a control character is dropped
  EXPECT_NE(text.find(",\"YH, JD2\"\r\n"), std::string::npos);
}

}  // namespace
}  // namespace curvestake::road
