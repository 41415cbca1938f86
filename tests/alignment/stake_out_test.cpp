// The stake list: start, whole stations, main points, end; each once, with its side stakes.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "road_text/chainage_text.h"
#include "tests/alignment/alignment_fixture.h"

using namespace curvestake::road;
using namespace curvestake::road::testing;

TEST(StakeOut, StartStationsMainPointsEndInChainageOrder) {
  const Alignment a = buildOrFail(roadFixture(), 1013.7);
  const std::vector<Stake> stakes = stakeOut(a, {20, 5, 7}).stakes;
  ASSERT_GE(stakes.size(), 3u);
  EXPECT_EQ(stakes.front().name, "QD");
  EXPECT_EQ(stakes.front().chainage, 1013.7);
  EXPECT_EQ(stakes.back().name, "ZD");
  EXPECT_EQ(stakes.back().chainage, a.endChainage());

  std::set<std::string> names;
  double lastStation = -1;
  for (std::size_t i = 0; i < stakes.size(); ++i) {
    const Stake& s = stakes[i];
    names.insert(s.name);
    if (i > 0) {
      EXPECT_GE(s.chainage - stakes[i - 1].chainage, kStakeCoincidence) << s.name;
    }
    if (s.isMainPoint) continue;
    // A whole station: a multiple of 20 named by its K-text, 20 after the one before unless a
    // main point took that station's place.
    EXPECT_EQ(std::remainder(s.chainage, 20), 0) << s.name;
    EXPECT_EQ(s.name, stationName(s.chainage));
    if (lastStation >= 0) {
      EXPECT_EQ(s.chainage - lastStation, 20) << s.name;
    }
    lastStation = s.chainage;
  }
  for (const CurveElements& c : a.curves()) {
    for (const MainPoint& m : c.mainPoints) {
      EXPECT_TRUE(names.count(m.code + " " + c.name)) << m.code << " " << c.name;
    }
  }
  EXPECT_TRUE(names.count("K1+020"));
  EXPECT_TRUE(names.count("ZH JD1"));
  EXPECT_TRUE(names.count("ZY JD2"));
}

TEST(StakeOut, SideStakesAtTheirOffsetsOnTheirSides) {
  const Alignment a = buildOrFail(roadFixture());
  for (const Stake& s : stakeOut(a, {25, 4.5, 6}).stakes) {
    SCOPED_TRACE(s.name);
    EXPECT_NEAR(distance(s.leftX, s.leftY, s.x, s.y), 4.5, 1e-9);
    EXPECT_NEAR(distance(s.rightX, s.rightY, s.x, s.y), 6, 1e-9);
    const Location left = a.locate(s.leftX, s.leftY);
    const Location right = a.locate(s.rightX, s.rightY);
    EXPECT_NEAR(left.offset, -4.5, 1e-6);
    EXPECT_NEAR(right.offset, 6, 1e-6);
    EXPECT_NEAR(left.chainage, s.chainage, 1e-6);
    const Pose pose = a.poseAt(s.chainage);
    EXPECT_EQ(s.x, pose.x);
    EXPECT_EQ(s.azimuth, pose.azimuth);
    EXPECT_EQ(s.element, a.kindAt(s.chainage));
  }
}

TEST(StakeOut, ElementAtABoundaryIsTheOneThatStartsThere) {
  const Alignment a = buildOrFail(roadFixture());
  const std::vector<Stake> stakes = stakeOut(a, {0, 0, 0}).stakes;  // no whole stations
  const auto kindOf = [&](const std::string& name) {
    for (const Stake& s : stakes) {
      if (s.name == name) return s.element;
    }
    ADD_FAILURE() << "no " << name;
    return ElementKind::Line;
  };
  EXPECT_EQ(stakes.size(), 2 + 5 + 3 + 5 + 5u);  // QD, ZD and the main points of JD1, 2, 3, 5
  EXPECT_EQ(kindOf("QD"), ElementKind::Line);
  EXPECT_EQ(kindOf("ZH JD1"), ElementKind::Spiral);
  EXPECT_EQ(kindOf("HY JD1"), ElementKind::Arc);
  EXPECT_EQ(kindOf("QZ JD1"), ElementKind::Arc);
  EXPECT_EQ(kindOf("YH JD1"), ElementKind::Spiral);
  EXPECT_EQ(kindOf("HZ JD1"), ElementKind::Line);
  EXPECT_EQ(kindOf("ZY JD2"), ElementKind::Arc);
  EXPECT_EQ(kindOf("YZ JD2"), ElementKind::Line);
  EXPECT_EQ(kindOf("ZD"), ElementKind::Line);
}

// ZY placed a little off K5+000 (T = R tan(α/2) before the JD): within kStakeCoincidence one
// stake stays there, the main point; just beyond it both the whole station and ZY are staked.
TEST(StakeOut, CoincidingStakesOnceMainPointsFirst) {
  const double alpha = (43 + 36.0 / 60) * kDegree;
  const DesignTable table{{{"QD", 0, 0, 0, 0, 0},
                           {"JD1", 500, 0, 300, 0, 0},
                           {"ZD", 500 + 500 * std::cos(alpha), 500 * std::sin(alpha), 0, 0, 0}}};
  struct Case {
    double zyPastStation;  // m, ZY's chainage less 5000
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {0.0002, {"ZY JD1"}},
      {-0.0002, {"ZY JD1"}},
      {0.0006, {"K5+000", "ZY JD1"}},  // 0.6 mm apart: two stakes a crew can tell apart
      {-0.0006, {"ZY JD1", "K5+000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zyPastStation);
    const Alignment a =
        buildOrFail(table, 5000 + c.zyPastStation + 300 * std::tan(alpha / 2) - 500);
    const double zy = a.curves().at(0).mainPoints.front().chainage;
    ASSERT_NEAR(zy - 5000, c.zyPastStation, 1e-9);
    std::vector<std::string> near5000;
    for (const Stake& s : stakeOut(a, {20, 0, 0}).stakes) {
      if (std::fabs(s.chainage - 5000) < 0.01) near5000.push_back(s.name);
    }
    EXPECT_EQ(near5000, c.names);
  }

  // A start on a whole station is the start point.
  const std::vector<Stake> fromZero = stakeOut(buildOrFail(table, 0), {20, 0, 0}).stakes;
  EXPECT_EQ(fromZero[0].name, "QD");
  EXPECT_EQ(fromZero[1].name, "K0+020");
}

// Past 2^53 a double counter no longer steps by one: a start chainage of 1e18 made the stake-out
// push the same station until the memory ran out. Such a road has no whole stations to set.
TEST(StakeOut, ChainagesBeyondWholeDoublesGiveNoWholeStations) {
  const Alignment a = buildOrFail(roadFixture(), 1e18);
  for (const Stake& s : stakeOut(a, {20, 0, 0}).stakes) EXPECT_TRUE(s.isMainPoint) << s.name;
}

TEST(StakeOut, StationsAreMultiplesOfTheIntervalInAbsoluteChainage) {
  const Alignment a = buildOrFail(roadFixture(), -47.3);
  const std::vector<Stake> stakes = stakeOut(a, {12.5, 0, 0}).stakes;
  EXPECT_EQ(stakes[1].name, "-K0+037.5");
  EXPECT_EQ(stakes[1].chainage, -37.5);
  EXPECT_EQ(stakes[4].name, "K0+000");
  EXPECT_EQ(stakes[5].name, "K0+012.5");
}
