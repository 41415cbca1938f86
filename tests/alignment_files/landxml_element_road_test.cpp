// LandXML alignments that are no JD road: spirals between two radii (egg curves) read as element
// roads, written back, and read again to the same road.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <variant>

#include "alignment/alignment.h"
#include "alignment/segments.h"
#include "alignment/stake_out.h"
#include "alignment_files/landxml.h"
#include "files_fixture.h"

namespace curvestake::road {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

Alignment built(const ElementTable& table, std::optional<double> start = std::nullopt) {
  auto road = Alignment::build(table, start);
  if (auto* error = std::get_if<ElementTableError>(&road)) ADD_FAILURE() << error->message;
  return std::get<Alignment>(std::move(road));
}

// A published egg curve (a question on fitting a clothoid between two circles, its file as a
// design program wrote it): an arc of R 214.1, a spiral of A 121.278 from R 214.1 to R 304.1,
// an arc of R 304.1, all turning left, each element's points to 1e-12 m.
TEST(LandXmlElementRoad, ReadsAPublishedEggCurveToItsOwnPoints) {
  const auto read = test::valueOrFail(readLandXml(test::dataFile("egg_curve.xml")));
  ASSERT_TRUE(read.elements.has_value());
  EXPECT_TRUE(read.table.points.empty());
  EXPECT_EQ(read.startChainage, 5511.649553514492254);
  const ElementTable& table = *read.elements;
  ASSERT_EQ(table.rows.size(), 3u);
  EXPECT_EQ(table.rows[1].turn, Turn::Left);
  EXPECT_NEAR(*table.rows[1].radiusStart, 214.1, 1e-9);
  EXPECT_NEAR(*table.rows[1].radiusEnd, 304.1, 1e-9);

  const Alignment road = built(table, read.startChainage);
  const std::vector<Segment> segments = segmentsOf(road);
  ASSERT_EQ(segments.size(), 3u);
  EXPECT_NEAR(segments[1].a, 121.278, 5e-4);  // the file's constant, to its three decimals
  // Where each element ends, as the file gives it.
  struct End {
    double chainage, x, y;
  };
  const End ends[] = {{5729.241213469184913, 1212460.981410037493333, 117895.167908144489047},
                      {5749.573049525924944, 1212462.340392005164176, 117915.448706869457965},
                      {5511.649553514492254 + 538.631213813737303, 1212625.166658619651571,
                       118153.735302937464439}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(segments[i].startChainage + segments[i].length, ends[i].chainage, 1e-6) << i;
    EXPECT_NEAR(segments[i].end.x, ends[i].x, 1e-6) << i;
    EXPECT_NEAR(segments[i].end.y, ends[i].y, 1e-6) << i;
  }
  // The main points where the spiral meets the arcs are YY points.
  ASSERT_EQ(road.mainPoints().size(), 2u);
  EXPECT_EQ(road.mainPoints()[0].code, "YY");
}

// An element road with every kind of element, turning both ways: written, read back, the same
// stakes; the names come back too.
TEST(LandXmlElementRoad, RoundTripGivesTheSameStakes) {
  ElementTable table;
  table.rows = {
      {"L1", 1250.0, 3000.0, 5000.0, 0.6, 80, kInf, kInf, Turn::None, std::nullopt},
      {"S1", {}, {}, {}, {}, 60, kInf, 300.0, Turn::Right, std::nullopt},
      {"C1", {}, {}, {}, {}, 90, 300.0, 300.0, Turn::Right, std::nullopt},
      {"S2", {}, {}, {}, {}, 45, 300.0, 120.0, Turn::Right, std::nullopt},
      {"C2", {}, {}, {}, {}, 70, 120.0, 120.0, Turn::Right, std::nullopt},
      {"S3", {}, {}, {}, {}, 50, 120.0, kInf, Turn::Right, std::nullopt},
      {"S4", {}, {}, {}, {}, 40, kInf, 200.0, Turn::Left, std::nullopt},
      {"C3", {}, {}, {}, {}, 30, 200.0, 200.0, Turn::Left, std::nullopt},
      {"L2", {}, {}, {}, {}, 55.5, kInf, kInf, Turn::None, std::nullopt},
  };
  const Alignment road = built(table);
  const StakeOptions options{10, 3.5, 3.5};
  const std::vector<Stake> stakes = stakeOut(road, options).stakes;
  const std::string xml = writeLandXml(road, stakes, options, {"ramp", "2026-12-13", "10:00:00"});

  const auto read = test::valueOrFail(readLandXml(xml));
  ASSERT_TRUE(read.elements.has_value());
  EXPECT_EQ(read.startChainage, 1250.0);
  ASSERT_EQ(read.elements->rows.size(), table.rows.size());
  for (std::size_t i = 0; i < table.rows.size(); ++i)
    EXPECT_EQ(read.elements->rows[i].name, table.rows[i].name);
  const Alignment again = built(*read.elements, read.startChainage);
  const std::vector<Stake> stakesAgain = stakeOut(again, options).stakes;
  ASSERT_EQ(stakesAgain.size(), stakes.size());
  for (std::size_t i = 0; i < stakes.size(); ++i) {
    EXPECT_EQ(stakesAgain[i].name, stakes[i].name);
    EXPECT_NEAR(stakesAgain[i].chainage, stakes[i].chainage, 1e-6) << stakes[i].name;
    EXPECT_NEAR(stakesAgain[i].leftX, stakes[i].leftX, 1e-6) << stakes[i].name;
    EXPECT_NEAR(stakesAgain[i].leftY, stakes[i].leftY, 1e-6) << stakes[i].name;
    EXPECT_NEAR(stakesAgain[i].rightX, stakes[i].rightX, 1e-6) << stakes[i].name;
    EXPECT_NEAR(stakesAgain[i].rightY, stakes[i].rightY, 1e-6) << stakes[i].name;
  }
}

TEST(LandXmlElementRoad, SpiralsThatAreNoSpiralsAreRefused) {
  const std::string egg = test::dataFile("egg_curve.xml");
  struct Case {
    const char* what;
    std::string from, to;
    std::string named;
  };
  const Case cases[] = {
      {"two straight ends", "radiusStart=\"214.099999999934681\" radiusEnd=\"304.099999999950853\"",
       "radiusStart=\"INF\" radiusEnd=\"INF\"", "element 2 (Spiral): both its radii are INF"},
      {"one radius", "radiusEnd=\"304.099999999950853\"", "radiusEnd=\"214.099999999934681\"",
       "element 2 (Spiral): both its radii are 214.09999999993468: an arc is a <Curve>"},
      {"radii that do not fit its points", "radiusEnd=\"304.099999999950853\"",
       "radiusEnd=\"404.1\"", "element 2 (Spiral): its Start and End do not fit a spiral"},
  };
  for (const Case& c : cases) {
    std::string xml = egg;
    xml.replace(xml.find(c.from), c.from.size(), c.to);
    const auto read = readLandXml(xml);
    ASSERT_FALSE(read.ok()) << c.what;
    EXPECT_NE(read.error().message.find(c.named), std::string::npos)
        << c.what << ": " << read.error().message;
  }
}

}  // namespace
}  // namespace curvestake::road
