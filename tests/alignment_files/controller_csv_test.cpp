#include "alignment_files/controller_csv.h"

#include <gtest/gtest.h>

#include <cmath>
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

// Each stake's section points follow its centre and side stakes, named after its station (with
// the "_2" of a repeated station); a name a point before has taken gets "_2" at its end.
TEST(ControllerCsv, SectionPointsFollowTheirStakeUnderUniqueNames) {
  const std::vector<Stake> stakes = {
      stake("K0+100", 100, 1100, 500, false),
      stake("K0+100", 100.0001, 1100.0001, 500, false),  // rounds to the same station
      stake("ZD", 140, 1140, 500, true),
  };
  StakeOptions right;
  right.rightOffset = 5;
  const std::vector<StakeElevations> heights = {
      {101, NAN, 100.9}, {101, NAN, 100.9}, {101.4, NAN, 101.3}};
  const std::vector<StakeSectionPoint> points = {
      {0, "LPJ", "坡脚", 1100, 494, 99.9025},
      {0, "行车道L", "行车道", 1100, 496.25, 100.925},
      {0, "_2R", "odd", 1100, 510, 100},  // meets the second stake's own right point
      {1, "行车道L", "行车道", 1100.0001, 496.25, NAN},
      {2, "RPK", "坡口", 1140, 507.5, 102.5},
  };
  EXPECT_EQ(writeControllerCsv(stakes, right, heights, points),
            "\xEF\xBB\xBFname,x,y,z,code\r\n"
            "K0+100C,1100.0000,500.0000,101.0000,\r\n"
            "K0+100R,1101.0000,505.0000,100.9000,\r\n"
            "K0+100LPJ,1100.0000,494.0000,99.9025,坡脚\r\n"
            "K0+100行车道L,1100.0000,496.2500,100.9250,行车道\r\n"
            "K0+100_2R_2,1100.0000,510.0000,100.0000,odd\r\n"
            "K0+100_2C,1100.0001,500.0000,101.0000,\r\n"
            "K0+100_2R,1101.0001,505.0000,100.9000,\r\n"
            "K0+100_2行车道L,1100.0001,496.2500,,行车道\r\n"
            "K0+140C,1140.0000,500.0000,101.4000,ZD\r\n"
            "K0+140R,1141.0000,505.0000,101.3000,ZD\r\n"
            "K0+140RPK,1140.0000,507.5000,102.5000,坡口\r\n");
  // Without heights the list keeps its four columns.
  EXPECT_EQ(writeControllerCsv(std::vector{stakes[2]}, StakeOptions{}, {},
                               std::vector<StakeSectionPoint>{{0, "RPK", "坡口", 1140, 507.5, 1}}),
            "\xEF\xBB\xBFname,x,y,code\r\n"
            "K0+140C,1140.0000,500.0000,ZD\r\n"
            "K0+140RPK,1140.0000,507.5000,坡口\r\n");
}

}  // namespace
}  // namespace curvestake::road
