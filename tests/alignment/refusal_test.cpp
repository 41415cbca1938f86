// Every design the JD method cannot lay out is refused with the row, the field and a message
// naming the point; nothing crashes and nothing half-built comes back.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tests/alignment/alignment_fixture.h"

using namespace curvestake::road;
using namespace curvestake::road::testing;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A start, JD1 turning 0.7 rad right at (1000, 0), JD2 1000 m on turning 0.5 rad left, an end.
DesignTable twoJds() {
  return {{{"QD", 0, 0, 0, 0, 0},
           {"JD1", 1000, 0, 500, 60, 60},
           {"JD2", 1000 + 1000 * std::cos(0.7), 1000 * std::sin(0.7), 400, 50, 80},
           {"ZD", 1000 + 1000 * std::cos(0.7) + 900 * std::cos(0.2),
            1000 * std::sin(0.7) + 900 * std::sin(0.2), 0, 0, 0}}};
}

template <typename Change>
DesignTable changed(Change change) {
  DesignTable table = twoJds();
  change(table);
  return table;
}

struct Refusal {
  const char* what;
  DesignTable table;
  std::size_t row;
  std::string field;
  std::string mentions;  // another point the message must name, or ""
};

}  // namespace

TEST(Refusals, EachNamesTheRowTheFieldAndThePoint) {
  const Refusal cases[] = {
      {"no points", {}, 0, "", ""},
      {"only a start", {{{"QD", 0, 0, 0, 0, 0}}}, 0, "", ""},
      {"zero radius", changed([](DesignTable& t) { t.points[1].radius = 0; }), 1, "radius", ""},
      {"negative radius", changed([](DesignTable& t) { t.points[2].radius = -400; }), 2, "radius",
       ""},
      {"transitions past the deflection",
       changed([](DesignTable& t) { t.points[2].lsIn = 210, t.points[2].lsOut = 200; }), 2, "ls_in",
       ""},
      {"overlapping tangents", changed([](DesignTable& t) { t.points[1].radius = 2500; }), 2, "",
       "JD1"},
      {"start inside the first curve", changed([](DesignTable& t) { t.points[0].x = 900; }), 0, "",
       "JD1"},
      {"end inside the last curve", changed([](DesignTable& t) {
         t.points[3].x = t.points[2].x + 50 * std::cos(0.2);
         t.points[3].y = t.points[2].y + 50 * std::sin(0.2);
       }),
       3, "", "JD2"},
      {"repeated point",
       changed([](DesignTable& t) { t.points[2].x = t.points[1].x, t.points[2].y = 0.0002; }), 2,
       "", "JD1"},
      {"turning back", changed([](DesignTable& t) { t.points[2].x = 400, t.points[2].y = 0; }), 1,
       "", ""},
      {"negative entry transition", changed([](DesignTable& t) { t.points[1].lsIn = -1; }), 1,
       "ls_in", ""},
      {"negative exit transition", changed([](DesignTable& t) { t.points[2].lsOut = -0.5; }), 2,
       "ls_out", ""},
      {"X not a number", changed([](DesignTable& t) { t.points[3].x = kNaN; }), 3, "x", ""},
      {"Y overflowed", changed([](DesignTable& t) { t.points[0].y = -kInf; }), 0, "y", ""},
      {"radius not a number", changed([](DesignTable& t) { t.points[1].radius = kNaN; }), 1,
       "radius", ""},
      {"exit transition overflowed", changed([](DesignTable& t) { t.points[2].lsOut = kInf; }), 2,
       "ls_out", ""},
      {"coordinates too large to subtract",
       changed([](DesignTable& t) { t.points[1].x = 1.7e308, t.points[2].x = -1.7e308; }), 2, "",
       ""},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.what);
    const auto built = Alignment::build(c.table);
    ASSERT_TRUE(std::holds_alternative<BuildError>(built));
    const BuildError& error = std::get<BuildError>(built);
    EXPECT_EQ(error.row, c.row);
    EXPECT_EQ(error.field, c.field);
    if (!c.table.points.empty()) {
      EXPECT_EQ(error.pointName, c.table.points[c.row].name);
      EXPECT_EQ(error.message.rfind(error.pointName + ": ", 0), 0u) << error.message;
    }
    if (!c.mentions.empty()) {
      EXPECT_NE(error.message.find(c.mentions), std::string::npos) << error.message;
    }
  }
}

// As the table's rows are headed: the start point, JD1 on the second row, the end point.
TEST(Refusals, UnnamedPointIsNamedByItsRow) {
  DesignTable table = twoJds();
  table.points[1].name.clear();
  table.points[1].radius = 0;
  BuildError error = std::get<BuildError>(Alignment::build(table));
  EXPECT_EQ(error.message.rfind("JD1: ", 0), 0u) << error.message;

  table = twoJds();
  table.points[0].name.clear();
  table.points[1].x = table.points[0].x;  // JD1 on the start point
  table.points[1].y = table.points[0].y;
  error = std::get<BuildError>(Alignment::build(table));
  EXPECT_NE(error.message.find("the start point"), std::string::npos) << error.message;
  EXPECT_EQ(error.message.find("row"), std::string::npos) << error.message;
}

// Design tables print T1 and T2 to the millimetre, so touching curves may overlap by up to that.
TEST(Refusals, TangentOverlapUnderAMillimetreIsTouching) {
  const Alignment loose = buildOrFail(twoJds());
  const double tangents = loose.curves()[0].tOut + loose.curves()[1].tIn;
  const auto withLeg = [](double leg) {
    return changed([leg](DesignTable& t) {
      // Moving JD2 and the end along the leg keeps every direction and so every T.
      const double dx = (leg - 1000) * std::cos(0.7), dy = (leg - 1000) * std::sin(0.7);
      for (std::size_t i = 2; i < 4; ++i) t.points[i].x += dx, t.points[i].y += dy;
    });
  };
  const auto touching = Alignment::build(withLeg(tangents - 0.0009));
  ASSERT_TRUE(std::holds_alternative<Alignment>(touching));
  const Alignment& a = std::get<Alignment>(touching);
  EXPECT_EQ(a.curves()[1].mainPoints.front().chainage, a.curves()[0].mainPoints.back().chainage);
  for (const Element& e : a.elements()) EXPECT_GT(e.length(), 0);
  const auto overlapping = Alignment::build(withLeg(tangents - 0.0011));
  ASSERT_TRUE(std::holds_alternative<BuildError>(overlapping));
  EXPECT_EQ(std::get<BuildError>(overlapping).row, 2u);
}

TEST(Refusals, TransitionsFillingTheWholeDeflectionAreAccepted) {
  // β1 + β2 = α: the arc has no length, HY and YH coincide.
  const double r = 300, alpha = 0.7;
  const Alignment a = buildOrFail(changed([&](DesignTable& t) {
    t.points[1].radius = r;
    t.points[1].lsIn = alpha * r;
    t.points[1].lsOut = alpha * r;
  }));
  const CurveElements& c = a.curves()[0];
  EXPECT_NEAR(c.mainPoints[1].chainage, c.mainPoints[3].chainage, 1e-9);
  EXPECT_NEAR(c.curveLength, 2 * alpha * r, 1e-9);
}
