#include "alignment_files/points_csv.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "files_fixture.h"

namespace curvestake::road {
namespace {

struct Layout {
  const char* what;
  std::string text;
  std::vector<MeasuredPoint> expected;
};

bool same(const MeasuredPoint& a, const MeasuredPoint& b) {
  return a.name == b.name && a.x == b.x && a.y == b.y && a.z == b.z;
}

const Layout kLayouts[] = {
    {"x,y",
     "3421000.5,512000.25\n3421001,512002\n",
     {{"", 3421000.5, 512000.25, {}}, {"", 3421001, 512002, {}}}},
    {"x,y under a header", "X,Y\r\n3421000.5,512000.25\r\n", {{"", 3421000.5, 512000.25, {}}}},
    {"name,x,y with point numbers",
     "101,3421000.5,512000.25\n102,3421001,512002\n",
     {{"101", 3421000.5, 512000.25, {}}, {"102", 3421001, 512002, {}}}},
    {"name,x,y with names",
     "P1;3421000.5;512000.25\nP2;3421001;512002\n",
     {{"P1", 3421000.5, 512000.25, {}}, {"P2", 3421001, 512002, {}}}},
    // Coordinates with decimals in the first column: that column is x, the third a height.
    {"x,y,z",
     "3421000.5,512000.25,45.1\n3421001.0,512002,45.2\n",
     {{"", 3421000.5, 512000.25, 45.1}, {"", 3421001, 512002, 45.2}}},
    {"name,x,y,z and a code as a controller exports them",
     "\xEF\xBB\xBF"
     "101,3421000.5,512000.25,45.1,TREE\n102,3421001,512002,,\n",
     {{"101", 3421000.5, 512000.25, 45.1}, {"102", 3421001, 512002, {}}}},
    {"Chinese header in another order",
     "点号\tY\tX\t高程\n测点1\t512000.25\t3421000.5\t45.1\n",
     {{"测点1", 3421000.5, 512000.25, 45.1}}},
    {"a header in unknown words, by position", "pt,north,east\nA,1.5,2.5\n", {{"A", 1.5, 2.5, {}}}},
    {"empty rows", "\n1.5,2.5\n\n,,\n3.5,4.5\n", {{"", 1.5, 2.5, {}}, {"", 3.5, 4.5, {}}}},
    {"an empty file", "", {}},
};

TEST(PointsCsv, ReadsTheLayoutsControllersWrite) {
  for (const Layout& layout : kLayouts) {
    SCOPED_TRACE(layout.what);
    const auto& points = test::valueOrFail(readPointsCsv(layout.text));
    ASSERT_EQ(points.size(), layout.expected.size());
    for (std::size_t i = 0; i < points.size(); ++i)
      EXPECT_TRUE(same(points[i], layout.expected[i]))
          << i << ": " << points[i].name << " " << points[i].x << " " << points[i].y;
  }
}

TEST(PointsCsv, RefusalsNameTheRowAndThePoint) {
  struct Refusal {
    std::string text;
    int row, column;
    std::string saying;
  };
  const Refusal refusals[] = {
      {"name,x,y\nP1,1,2\nP2,1,abc\n", 3, 3,
       "row 3, point \"P2\", column C (\"y\"): \"abc\" is not a number"},
      {"1.5,2.5\n\n3.5\n", 3, 2, "row 3, column B: no y value"},
      {"P1,1,2,nan\n", 1, 4, "row 1, point \"P1\", column D: \"nan\" is not a finite number"},
      {"x,y\n1e400,2\n", 2, 1, "row 2, column A (\"x\"): \"1e400\" is beyond the range of numbers"},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.text);
    const auto result = readPointsCsv(refusal.text);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().row, refusal.row);
    EXPECT_EQ(result.error().column, refusal.column);
    EXPECT_NE(result.error().message.find(refusal.saying), std::string::npos)
        << result.error().message;
  }
}

// A day's points: enough rows that the reader reads them in two halves, with the line breaks
// of several programs and empty rows on both sides of the middle. Point i lies at (i + 0.5, 2i).
std::string dayOfPoints(std::size_t count) {
  std::string text = "x,y\n";
  const char* breaks[] = {"\n", "\r\n", "\r"};
  for (std::size_t i = 0; i < count; ++i) {
    text += std::to_string(i) + ".5," + std::to_string(2 * i) + breaks[i % 3];
    if (i % 1000 == 7) text += "\r\n";
  }
  return text;
}

TEST(PointsCsv, ADaysPointsComeInTheirRowsOrder) {
  constexpr std::size_t kCount = 40000;
  const auto& points = test::valueOrFail(readPointsCsv(dayOfPoints(kCount)));
  ASSERT_EQ(points.size(), kCount);
  for (std::size_t i = 0; i < kCount; ++i) {
    ASSERT_EQ(points[i].x, static_cast<double>(i) + 0.5) << i;
    ASSERT_EQ(points[i].y, static_cast<double>(2 * i)) << i;
  }
}

TEST(PointsCsv, ADaysPointsRefusedAtTheRowTheFileShows) {
  // Row r of the file: the header is row 1, point i's row is i + 2 plus the empty rows before it.
  const auto rowOf = [](std::size_t i) { return static_cast<int>(i + 2 + (i + 992) / 1000); };
  struct Case {
    const char* what;
    std::vector<std::size_t> badPoints;  // their y cells spoiled
    bool quotedNote = false;             // a cell in quotes holding a line break
    std::size_t refusedPoint;
  };
  const Case cases[] = {
      {"late in the file", {35000}, false, 35000},
      {"early and late: the early one", {12, 35000}, false, 12},
      {"after a quoted cell that holds a line break", {30000}, true, 30000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text = dayOfPoints(40000);
    for (auto it = c.badPoints.rbegin(); it != c.badPoints.rend(); ++it) {
      const std::string cell = "," + std::to_string(2 * *it);
      const std::string row = std::to_string(*it) + ".5" + cell;
      const std::size_t at = text.find(row);
      ASSERT_NE(at, std::string::npos);
      text.replace(at + row.size() - cell.size() + 1, cell.size() - 1, "5o7");
    }
    if (c.quotedNote) {
      // A note in quotes over two lines in the first point's row: a spreadsheet shows it as one
      // row, so every later row keeps its number (counting the line break in it would not).
      const std::string first = "x,y\n0.5,0\n";
      ASSERT_EQ(text.compare(0, first.size(), first), 0);
      text.replace(0, first.size(), "x,y,note\n0.5,0,\"two\nlines\"\n");
    }
    const auto result = readPointsCsv(text);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().row, rowOf(c.refusedPoint)) << result.error().message;
    EXPECT_NE(result.error().message.find("\"5o7\" is not a number"), std::string::npos)
        << result.error().message;
  }
}

}  // namespace
}  // namespace curvestake::road
