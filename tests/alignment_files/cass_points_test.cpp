#include "alignment_files/cass_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace curvestake::road {
namespace {

// A stake at (x, y) with its left stake 1 m north and 5 m west of it, its right stake 1 m south
// and 5 m east.
Stake stake(std::string name, double chainage, double x, double y, bool mainPoint) {
  return Stake{std::move(name), chainage,          x,        y, 0, x + 1, y - 5, x - 1,
               y + 5,           ElementKind::Line, mainPoint};
}

// A CASS tutorial's file shows the layout "1,,365760.368,2936912.007,1118.852": the name, an
// empty code, the east (Y) and the north (X) coordinates and the elevation, all of them in
// metres to the millimetre.
TEST(CassPoints, OnePointALineEastBeforeNorthAsCassFilesShowIt) {
  const std::vector<Stake> stakes = {stake("K0+000", 0, 2936912.007, 365760.368, false)};
  const std::vector<StakeElevations> heights = {{1118.852, 0, 0}};
  EXPECT_EQ(writeCassPoints(stakes, StakeOptions{}, heights),
            "K0+000C,,365760.368,2936912.007,1118.852\r\n");
}

// The cases a surveyor's file holds: side stakes with their own heights, no profile, main point
// codes and the rounding of the last digit.
TEST(CassPoints, SideStakesTheirHeightsAndNoProfile) {
  const std::vector<Stake> stakes = {
      stake("QD", 0, 3421000, 512000, true),
      stake("K0+020", 20, 3421020.12349, 512000.0004, false),  // rounded to the millimetre
      stake("ZH JD1", 31.25, 3421031.25, -0.0004, true),       // -0.0004 shows no minus sign
  };
  const std::vector<StakeElevations> heights = {
      {100, 100.15, 99.85}, {100.4, 100.55, 100.25}, {NAN, NAN, NAN}};
  StakeOptions sides;
  sides.leftOffset = 7.5;
  sides.rightOffset = 7.5;

  struct Case {
    const char* what;
    StakeOptions options;
    std::vector<StakeElevations> heights;
    std::string expected;
  };
  StakeOptions leftOnly;
  leftOnly.leftOffset = 5;
  const std::vector<Case> cases = {
      {"side stakes with their own heights; a height that is none writes 0", sides, heights,
       "K0+000C,QD,512000.000,3421000.000,100.000\r\n"
       "K0+000L,QD,511995.000,3421001.000,100.150\r\n"
       "K0+000R,QD,512005.000,3420999.000,99.850\r\n"
       "K0+020C,,512000.000,3421020.123,100.400\r\n"
       "K0+020L,,511995.000,3421021.123,100.550\r\n"
       "K0+020R,,512005.000,3421019.123,100.250\r\n"
       "K0+031.25C,ZH JD1,0.000,3421031.250,0.000\r\n"
       "K0+031.25L,ZH JD1,-5.000,3421032.250,0.000\r\n"
       "K0+031.25R,ZH JD1,5.000,3421030.250,0.000\r\n"},
      {"no profile: every elevation 0, a side only where its offset is not zero",
       leftOnly,
       {},
       "K0+000C,QD,512000.000,3421000.000,0.000\r\n"
       "K0+000L,QD,511995.000,3421001.000,0.000\r\n"
       "K0+020C,,512000.000,3421020.123,0.000\r\n"
       "K0+020L,,511995.000,3421021.123,0.000\r\n"
       "K0+031.25C,ZH JD1,0.000,3421031.250,0.000\r\n"
       "K0+031.25L,ZH JD1,-5.000,3421032.250,0.000\r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(writeCassPoints(stakes, c.options, c.heights), c.expected) << c.what;
  }
}

// CASS reads the system's code page on Chinese Windows (GBK) and knows no quotes. The bytes are
// those of the published tables: 交 BDBB and 点 B5E3 in GB 2312, the full-width comma A3AC, and
// U+20000 (not in GBK) 95 32 82 36 in GB 18030.
TEST(CassPoints, NamesInGbkWithTheirCommasFullWidth) {
  struct Case {
    const char* code;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"ZH 交点1",
       "ZH \xBD\xBB\xB5\xE3"
       "1"},
      {"YH, JD2", "YH\xA3\xAC JD2"},
      {"QZ\r\nJD3\t", "QZJD3"},  // a line break would start a new point
      {"HZ \xFF"
       "JD4",
       "HZ JD4"},  // a byte that is no UTF-8
      {"ZY \xF0\xA0\x80\x80", "ZY \x95\x32\x82\x36"},
  };
  for (const Case& c : cases) {
    const std::string line = writeCassPoints(std::vector{stake(c.code, 0, 1, 2, true)}, {});
    EXPECT_EQ(line, std::string("K0+000C,") + c.expected + ",2.000,1.000,0.000\r\n") << c.code;
  }
}

}  // namespace
}  // namespace curvestake::road
