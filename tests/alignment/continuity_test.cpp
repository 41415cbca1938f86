// The elements the JD method lays out join without a step in position or direction, and the
// centre line runs on along the tangents beyond both ends.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/alignment/alignment_fixture.h"

using namespace curvestake::road;
using namespace curvestake::road::testing;

namespace {

// Coordinates about 3·10⁶ m carry ulps of 5·10⁻¹⁰ m; the joins hold to a few of them.
constexpr double kJoin = 1e-8;
constexpr double kJoinAzimuth = 1e-11;

}  // namespace

TEST(Continuity, PositionAndAzimuthAtEveryJoin) {
  const Alignment a = buildOrFail(roadFixture(), 500);
  const auto elements = a.elements();
  ASSERT_GT(elements.size(), 10u);
  for (std::size_t i = 0; i + 1 < elements.size(); ++i) {
    const Element& here = elements[i];
    const Element& next = elements[i + 1];
    SCOPED_TRACE("join " + std::to_string(i));
    EXPECT_NEAR(here.startChainage + here.length(), next.startChainage, 1e-9);
    const Pose end = here.poseAt(here.length());
    const Pose start = next.poseAt(0);
    EXPECT_NEAR(distance(end.x, end.y, start.x, start.y), 0, kJoin);
    EXPECT_NEAR(azimuthDifference(end.azimuth, start.azimuth), 0, kJoinAzimuth);
  }
}

TEST(Continuity, MainPointsSitOnTheJoinsOfTheirElements) {
  const Alignment a = buildOrFail(roadFixture());
  for (const CurveElements& c : a.curves()) {
    if (c.turn == Turn::None) continue;
    SCOPED_TRACE(c.name);
    const auto& p = c.mainPoints;
    ASSERT_EQ(p.size(), c.lsIn > 0 || c.lsOut > 0 ? 5u : 3u);
    const bool transitions = p.size() == 5;
    EXPECT_EQ(a.kindAt(p[0].chainage),
              transitions && c.lsIn > 0 ? ElementKind::Spiral : ElementKind::Arc);
    EXPECT_EQ(a.kindAt(p.back().chainage), ElementKind::Line);
    EXPECT_EQ(a.kindAt(p[0].chainage - 1e-6), ElementKind::Line);
    if (transitions) {
      EXPECT_EQ(a.kindAt(p[1].chainage), ElementKind::Arc);
      EXPECT_EQ(a.kindAt(p[3].chainage), ElementKind::Spiral);
      EXPECT_EQ(a.kindAt(p[3].chainage - 1e-6), ElementKind::Arc);
    }
    // Across each main point the centre line moves on by the chainage step, in a straight line.
    for (const MainPoint& m : p) {
      const Pose before = a.poseAt(m.chainage - 1e-4);
      const Pose after = a.poseAt(m.chainage + 1e-4);
      EXPECT_NEAR(distance(before.x, before.y, after.x, after.y), 2e-4, 1e-8) << m.code;
      EXPECT_NEAR(azimuthDifference(before.azimuth, after.azimuth), 0, 2e-4 / c.radius + 1e-11)
          << m.code;
    }
  }
}

TEST(Continuity, TangentsRunOnBeyondBothEnds) {
  const DesignTable table = roadFixture();
  const Alignment a = buildOrFail(table, 100);
  const Pose start = a.poseAt(100);
  EXPECT_NEAR(distance(start.x, start.y, table.points[0].x, table.points[0].y), 0, 1e-9);
  const Pose behind = a.poseAt(100 - 30);
  EXPECT_NEAR(behind.x, start.x - 30 * std::cos(start.azimuth), 1e-9);
  EXPECT_NEAR(behind.y, start.y - 30 * std::sin(start.azimuth), 1e-9);
  EXPECT_EQ(behind.azimuth, start.azimuth);
  const Pose end = a.poseAt(a.endChainage());
  const Pose beyond = a.poseAt(a.endChainage() + 45);
  EXPECT_NEAR(beyond.x, end.x + 45 * std::cos(end.azimuth), 1e-9);
  EXPECT_NEAR(beyond.y, end.y + 45 * std::sin(end.azimuth), 1e-9);
  EXPECT_EQ(a.kindAt(a.endChainage() + 1), ElementKind::Line);
  EXPECT_EQ(a.kindAt(a.endChainage()), a.elements().back().kind());
}

TEST(Continuity, OffsetPointsSquareToTheCentreLine) {
  const Alignment a = buildOrFail(roadFixture());
  for (double c = 0; c < a.endChainage(); c += 97.3) {
    const Pose p = a.poseAt(c);
    const PlanePoint right = a.pointAt(c, 6);
    const PlanePoint left = a.pointAt(c, -4);
    // Right of azimuth a is the azimuth a + 90°.
    EXPECT_NEAR(right.x, p.x + 6 * std::cos(p.azimuth + std::numbers::pi / 2), 1e-9);
    EXPECT_NEAR(right.y, p.y + 6 * std::sin(p.azimuth + std::numbers::pi / 2), 1e-9);
    EXPECT_NEAR(left.x, p.x - 4 * std::cos(p.azimuth + std::numbers::pi / 2), 1e-9);
    EXPECT_NEAR(left.y, p.y - 4 * std::sin(p.azimuth + std::numbers::pi / 2), 1e-9);
    EXPECT_GE(p.azimuth, 0);
    EXPECT_LT(p.azimuth, 2 * std::numbers::pi);
  }
}
