#include "alignment_files/design_table_csv.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>
#include <vector>

#include "files_fixture.h"

namespace curvestake::road {
namespace {

using test::expectSameTable;
using test::valueOrFail;

const DesignTable kSmall{{
    {"QD", 10.5, 20.25, 0, 0, 0},
    {"JD1", 300.125, -40, 250, 30, 40},
    {"ZD", 500, 100, 0, 0, 0},
}};

// ASCII text as UTF-16LE, as a spreadsheet's "Unicode text" is saved.
std::string utf16le(std::string_view ascii) {
  std::string bytes;
  for (char c : ascii) bytes += std::string{c, '\0'};
  return bytes;
}

struct Layout {
  const char* what;
  std::string text;
};

// Every way a person or a program may lay the same table out; each must read as kSmall.
const Layout kLayouts[] = {
    {"comma, LF",
     "name,x,y,radius,ls_in,ls_out\nQD,10.5,20.25,,,\nJD1,300.125,-40,250,30,40\n"
     "ZD,500,100,,,\n"},
    {"tab, CRLF, BOM",
     "\xEF\xBB\xBFname\tx\ty\tradius\tls_in\tls_out\r\nQD\t10.5\t20.25\r\n"
     "JD1\t300.125\t-40\t250\t30\t40\r\nZD\t500\t100\t\t\t\r\n"},
    {"semicolon, quoted",
     "name;x;y;radius;ls_in;ls_out\n\"QD\";\"10.5\";20.25;;;\n"
     "\"JD1\" ; 300.125 ;\"-40\";250;30;40\nZD;500;100;;;"},
    {"lone CR rows",
     "name,x,y,radius,ls_in,ls_out\rQD,10.5,20.25\rJD1,300.125,-40,250,30,40\r"
     "ZD,500,100\r"},
    {"another order, upper case, units, an extra column",
     "Y,Radius (m),X,NAME,LS_OUT,Ls-In,note\n20.25,,10.5,QD,,,start\n-40,250,300.125,JD1,40,30,\n"
     "100,,500,ZD,,,\n"},
    {"Chinese headers",
     "交点号,X,Y,半径,前缓和曲线长,后缓和曲线长\nQD,10.5,20.25,,,\n"
     "JD1,300.125,-40,250,30,40\nZD,500,100,,,\n"},
    {"Chinese short headers, full-width X, units",
     "点名,Ｘ（m）,Y [m],R,Ls1,Ls2\nQD,10.5,20.25,,,\nJD1,300.125,-40,250,30,40\nZD,500,100,,,\n"},
    {"GB18030 交点号 from its known bytes",
     "\xBD\xBB\xB5\xE3\xBA\xC5,X,Y,R,Ls1,Ls2\r\nQD,10.5,20.25,,,\r\nJD1,300.125,-40,250,30,40\r\n"
     "ZD,500,100,,,\r\n"},
    {"UTF-16LE with BOM", "\xFF\xFE" + utf16le("name,x,y,radius,ls_in,ls_out\r\nQD,10.5,20.25\r\n"
                                               "JD1,300.125,-40,250,30,40\r\nZD,500,100\r\n")},
    {"a title row and empty rows",
     "直线、曲线及转角表,,,,,\n,,,,,\nname,x,y,radius,ls_in,ls_out\n"
     "QD,10.5,20.25,,,\n,,,,,\nJD1,300.125,-40,250,30,40\n"
     "ZD,500,100,,,\n,,,,,\n"},
    {"zeros on the end rows, a plus sign, exponents",
     "name,x,y,radius,ls_in,ls_out\nQD,+10.5,2.025e1,0,0,0\nJD1,300.125,-4E1,250,30,40\n"
     "ZD,500,100,0,0,0\n"},
};

TEST(DesignTableCsv, ReadsEveryLayoutOfOneTable) {
  for (const Layout& layout : kLayouts) {
    SCOPED_TRACE(layout.what);
    expectSameTable(kSmall, valueOrFail(readDesignTableCsv(layout.text)));
  }
}

TEST(DesignTableCsv, OneTransitionColumnOrAnEmptyLsOutMeansBothSides) {
  const DesignTable both = valueOrFail(readDesignTableCsv(
      "交点,X(N),Y(E),半径R(m),缓和曲线长Ls(m)\nQD,0,0\nJD1,100,0,200,35\nZD,100,100\n"));
  EXPECT_EQ(both.points[1].lsIn, 35);
  EXPECT_EQ(both.points[1].lsOut, 35);
  const DesignTable emptyOut =
      valueOrFail(readDesignTableCsv("name,x,y,radius,ls_in,ls_out\nQD,0,0,,,\nJD1,100,0,200,35,"
                                     "\nJD2,200,50,300,20,0\nZD,100,100,,,\n"));
  EXPECT_EQ(emptyOut.points[1].lsOut, 35);
  EXPECT_EQ(emptyOut.points[2].lsOut, 0);  // a written 0 stays 0
}

TEST(DesignTableCsv, ReadsTheRealisticTableInUtf8AndInGb18030) {
  const std::string utf8 = test::dataFile("jd_table.csv");
  expectSameTable(test::realisticTable(), valueOrFail(readDesignTableCsv(utf8)));

  // As a Chinese spreadsheet program saves it.
  iconv_t cd = iconv_open("GB18030", "UTF-8");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
  std::string gb(utf8.size() * 2, '\0');
  char* in = const_cast<char*>(utf8.data());
  std::size_t inLeft = utf8.size(), outLeft = gb.size();
  char* out = gb.data();
  ASSERT_NE(iconv(cd, &in, &inLeft, &out, &outLeft), static_cast<std::size_t>(-1));
  iconv_close(cd);
  gb.resize(gb.size() - outLeft);
  ASSERT_NE(gb, utf8);
  expectSameTable(test::realisticTable(), valueOrFail(readDesignTableCsv(gb)));
}

struct Refusal {
  const char* what;
  std::string text;
  int row;
  int column;
  std::vector<std::string> saying;  // pieces the message holds
};

const std::string kHeader = "name,x,y,radius,ls_in,ls_out\n";

const Refusal kRefusals[] = {
    {"a radius that is no number",
     kHeader + "QD,0,0\nJD1,100,0,abc,30,30\nZD,100,100\n",
     3,
     4,
     {"row 3", "JD1", "column D", "\"radius\"", "\"abc\" is not a number"}},
    {"NaN",
     kHeader + "QD,0,0\nJD1,100,0,200,nan,30\nZD,100,100\n",
     3,
     5,
     {"row 3", "JD1", "column E", "\"nan\" is not a finite number"}},
    {"infinity",
     kHeader + "QD,0,0\nJD1,100,0,200,30,-inf\nZD,100,100\n",
     3,
     6,
     {"JD1", "column F", "not a finite number"}},
    {"overflow",
     kHeader + "QD,0,0\nJD1,1e999,0,200,30,30\nZD,100,100\n",
     3,
     2,
     {"JD1", "column B", "\"1e999\" is beyond the range"}},
    {"two numbers in one cell",
     kHeader + "QD,0,0\nJD1,100 5,0,200,30,30\nZD,100,100\n",
     3,
     2,
     {"JD1", "\"100 5\" is not a number"}},
    {"a missing coordinate",
     kHeader + "QD,0,0\nJD1,100,,200\nZD,100,100\n",
     3,
     3,
     {"row 3", "JD1", "column C", "no y value"}},
    {"a point without a name",
     kHeader + "QD,0,0\n,100,0,200\nZD,100,100\n",
     3,
     1,
     {"row 3", "column A", "has no name"}},
    {"a radius on the start row",
     kHeader + "QD,0,0,300\nJD1,100,0,200\nZD,100,100\n",
     2,
     4,
     {"row 2", "\"QD\"", "start point takes no radius"}},
    {"a transition on the end row",
     kHeader + "QD,0,0\nJD1,100,0,200\nZD,100,100,,20\n",
     4,
     5,
     {"row 4", "\"ZD\"", "end point takes no ls_in"}},
    {"no name column", "x,y,radius\n0,0\n100,0,200\n100,100\n", 1, 0, {"row 1", "no name"}},
    {"no radius column under JDs",
     "name,x,y\nQD,0,0\nJD1,100,0\nZD,100,100\n",
     1,
     0,
     {"row 1", "no radius"}},
    {"one column twice",
     "name,x,y,radius,半径\nQD,0,0\nZD,100,100\n",
     1,
     5,
     {"row 1", "column E", "second radius column", "column D"}},
    {"both Ls and Ls1",
     "name,x,y,R,Ls,Ls1\nQD,0,0\nZD,100,100\n",
     1,
     5,
     {"row 1", "column E", "keep one of them"}},
    {"no header", "a,b,c\n1,2,3\n", 1, 0, {"row 1", "no header row"}},
    {"a header and nothing below", "\n" + kHeader, 2, 0, {"no points below", "row 2"}},
    {"an empty file", "\xEF\xBB\xBF\r\n", 0, 0, {"holds no table"}},
    {"bytes neither UTF-8 nor GB18030",
     kHeader + "QD,0,0\nJD1,1\xFF,0,200\n",
     3,
     0,
     {"row 3", "neither UTF-8 nor GB18030"}},
    // A quoted line break stays in its cell (a remark): the record is one spreadsheet row.
    {"rows counted as records",
     kHeader + "QD,0,0,,,,\"a\nremark\"\nJD1,100,0,x\nZD,100,100\n",
     3,
     4,
     {"row 3", "JD1", "\"x\" is not a number"}},
};

TEST(DesignTableCsv, RefusalsNameTheRowThePointAndTheColumn) {
  for (const Refusal& refusal : kRefusals) {
    SCOPED_TRACE(refusal.what);
    const auto result = readDesignTableCsv(refusal.text);
    ASSERT_FALSE(result.ok());
    const ReadError& error = result.error();
    EXPECT_EQ(error.row, refusal.row);
    EXPECT_EQ(error.column, refusal.column);
    for (const std::string& piece : refusal.saying)
      EXPECT_NE(error.message.find(piece), std::string::npos)
          << "\"" << error.message << "\" lacks \"" << piece << "\"";
  }
}

TEST(DesignTableCsv, WritesUtf8WithBomAndEmptyCellsOnTheEndRows) {
  EXPECT_EQ(writeDesignTableCsv(kSmall),
            "\xEF\xBB\xBFname,x,y,radius,ls_in,ls_out\r\n"
            "QD,10.5,20.25,,,\r\n"
            "JD1,300.125,-40,250,30,40\r\n"
            "ZD,500,100,,,\r\n");
}

TEST(DesignTableCsv, WrittenTablesReadBackBitForBit) {
  const DesignTable awkward{{
      {"起点, K0", 3421000.123456789, 0.1, 0, 0, 0},
      {"JD\"1\"", 1.0 / 3, -1e-7, 123.45678901234567, 0.30000000000000004, 70},
      {"=SUM(A1:A2)", 2e6 / 7, 1e-300, 1e-3, 0, 12.5},
      {"-JD3", 5e15 + 1, -0.0, 1e300, 1, 0},
      {" 交点 4 ", 1, 2, 3, 4, 5},
      {"end, \"line\"", -3421000.5, 512000.25, 0, 0, 0},
  }};
  const std::string written = writeDesignTableCsv(awkward);
  EXPECT_NE(written.find("'=SUM(A1:A2)"), std::string::npos);  // no formula for a spreadsheet
  expectSameTable(awkward, valueOrFail(readDesignTableCsv(written)));
  expectSameTable(test::realisticTable(),
                  valueOrFail(readDesignTableCsv(writeDesignTableCsv(test::realisticTable()))));
}

}  // namespace
}  // namespace curvestake::road
