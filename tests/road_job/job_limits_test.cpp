// The road job's limits: every value beyond one is refused before anything is built or staked,
// naming the input, its row and the limit, and the answers up to the limits keep their millimetres.
#include "road_job/job_limits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "road_job/placed_points.h"
#include "road_job/staked_road.h"
#include "tests/road_job/road_job_fixture.h"

using namespace curvestake;
using namespace curvestake::roadjob;
using namespace curvestake::roadjob::testing;

TEST(JobLimits, AValueBeyondALimitIsRefusedNamingItsInputRowAndLimit) {
  struct Case {
    const char* what;
    std::function<void(RoadJob&)> change;
    JobInput input;
    std::size_t item;
    const char* field;
    Limit limit;
    double value;
  };
  using L = Limit;
  const Case cases[] = {
      {"a coordinate typed with three zeros too many",
       [](RoadJob& j) { j.design.points[1].x = 3.52e12; }, JobInput::Design, 1, "x",
       L::LargestCoordinate, 3.52e12},
      {"a negative coordinate", [](RoadJob& j) { j.design.points[4].y = -2e9; }, JobInput::Design,
       4, "y", L::LargestCoordinate, -2e9},
      {"a transition of a picometre", [](RoadJob& j) { j.design.points[1].lsIn = 1e-12; },
       JobInput::Design, 1, "ls_in", L::ShortestCurve, 1e-12},
      {"the smallest double as a transition", [](RoadJob& j) { j.design.points[3].lsOut = 1e-300; },
       JobInput::Design, 3, "ls_out", L::ShortestCurve, 1e-300},
      {"a radius far below a millimetre", [](RoadJob& j) { j.design.points[2].radius = 1e-300; },
       JobInput::Design, 2, "radius", L::ShortestCurve, 1e-300},
      {"a radius of 1e60", [](RoadJob& j) { j.design.points[2].radius = 1e60; }, JobInput::Design,
       2, "radius", L::LargestCoordinate, 1e60},
      {"a start chainage of 1e16", [](RoadJob& j) { j.startChainage = 1e16; },
       JobInput::StartChainage, 0, "start_chainage", L::LargestCoordinate, 1e16},
      {"a chain break ahead at 1e18",
       [](RoadJob& j) {
         j.chainBreaks = {{600, 1e18}};
       },
       JobInput::ChainBreaks, 0, "ahead", L::LargestCoordinate, 1e18},
      {"a second break back at -1e308",
       [](RoadJob& j) {
         j.chainBreaks = {{600, 580}, {-1e308, 1450}};
       },
       JobInput::ChainBreaks, 1, "back", L::LargestCoordinate, -1e308},
      {"a pair of slopes that overflow",
       [](RoadJob& j) {
         j.crossSlopes = road::SideSlopes{1e308, -2};
       },
       JobInput::CrossSlopes, 0, "left", L::SteepestCrossSlope, 1e308},
      {"a steep row of a slope table",
       [](RoadJob& j) {
         j.crossSlopes = std::vector<road::CrossSlopeRow>{{0, {-2, -2}}, {500, {-2, 2000}}};
       },
       JobInput::CrossSlopes, 1, "right", L::SteepestCrossSlope, 2000},
      {"an elevation near the largest double",
       [](RoadJob& j) { j.profile->points[1].elevation = 1e306; }, JobInput::Profile, 1,
       "elevation", L::LargestCoordinate, 1e306},
      {"a profile chainage", [](RoadJob& j) { j.profile->points[3].chainage = 5e9; },
       JobInput::Profile, 3, "chainage", L::LargestCoordinate, 5e9},
      {"a side stake 10 000 km out", [](RoadJob& j) { j.rightOffset = 1e10; },
       JobInput::RightOffset, 0, "offset", L::LargestCoordinate, 1e10},
      {"an interval below a millimetre", [](RoadJob& j) { j.interval = 1e-4; }, JobInput::Interval,
       0, "interval", L::SmallestInterval, 1e-4},
      {"a template part 2000 km wide",
       [](RoadJob& j) {
         j.sectionTemplate = SectionTemplateInput{{part("both", "lane", 2e9, -2)}, {}};
       },
       JobInput::Template, 0, "width", L::LargestCoordinate, 2e9},
      {"a superelevation of 1500 %",
       [](RoadJob& j) {
         j.sectionTemplate =
             SectionTemplateInput{{part("both", "lane", 3.5, -2)},
                                  {superelevation(100, -2, -2), superelevation(200, 2, -1500)}};
       },
       JobInput::Superelevation, 1, "right", L::SteepestCrossSlope, -1500},
      {"a widening of 1e10 m",
       [](RoadJob& j) {
         j.sectionTemplate = SectionTemplateInput{{part("both", "lane", 3.5, -2)},
                                                  {superelevation(100, -2, -2, 1e10)}};
       },
       JobInput::Superelevation, 0, "left_widening", L::LargestCoordinate, 1e10},
      {"a layer 1e10 m deep", [](RoadJob& j) { j.layerDepth = 1e10; }, JobInput::LayerDepth, 0,
       "layer_depth", L::LargestCoordinate, 1e10},
      {"a side slope of 1:5000", [](RoadJob& j) { j.sideSlopes = {sideSlope("fill", 5000)}; },
       JobInput::SideSlopes, 0, "ratio", L::FlattestSideSlope, 5000},
      {"a ground elevation of 1e12",
       [](RoadJob& j) {
         j.sideSlopes = {sideSlope("fill", 1.5)};
         j.ground = std::vector<GroundInputRow>{{{300, -20, 100}}, {{300, 20, 1e12}}};
       },
       JobInput::Ground, 1, "elevation", L::LargestCoordinate, 1e12},
      {"a rise in the cross-section book",
       [](RoadJob& j) {
         j.sideSlopes = {sideSlope("fill", 1.5)};
         j.ground = GroundBook{{{{300, 100, {{5, -1}}, {{5, 1e15}}}}}};
       },
       JobInput::Ground, 0, "rise", L::LargestCoordinate, 1e15},
      {"a slope stake measured at 1e300",
       [](RoadJob& j) {
         j.sideSlopes = {sideSlope("fill", 1.5)};
         j.slopeStakePoints = {{"S", 1e300, 5000, 100}};
       },
       JobInput::SlopeStake, 0, "x", L::LargestCoordinate, 1e300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RoadJob job = sampleJob();
    c.change(job);
    const auto outcome = stakeRoad(job);
    const auto* refusal = std::get_if<JobRefusal>(&outcome);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->input, c.input);
    EXPECT_EQ(refusal->item, c.item);
    const auto* range = std::get_if<OutOfRange>(&refusal->reason);
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->field, c.field);
    EXPECT_EQ(range->limit, c.limit);
    EXPECT_EQ(range->value, c.value);
  }
}

TEST(JobLimits, TheRoadsEndCountsAsAChainage) {
  RoadJob job = sampleJob();
  job.startChainage = kLargestCoordinate - 1000;  // the road is about 2.1 km long
  const auto outcome = buildRoad(job);
  const auto* refusal = std::get_if<JobRefusal>(&outcome);
  ASSERT_NE(refusal, nullptr);
  const auto* range = std::get_if<OutOfRange>(&refusal->reason);
  ASSERT_NE(range, nullptr);
  EXPECT_EQ(range->field, "end_chainage");
  EXPECT_GT(range->value, kLargestCoordinate);
}

TEST(JobLimits, ValuesAtTheLimitsAreTaken) {
  RoadJob job = sampleJob();
  job.design.points[1].lsIn = kShortestCurve;
  job.crossSlopes = road::SideSlopes{-kSteepestCrossSlope, kSteepestCrossSlope};
  job.leftOffset = 2;
  job.rightOffset = 2;
  const StakedRoad staked = answerOrThrow(stakeRoad(job));
  // A side stake 2 m out at ±1000 % lies 20 m below or above the centre line.
  const road::StakeElevations& first = staked.elevations.front();
  EXPECT_NEAR(first.leftZ, first.z - 20, 1e-9);
  EXPECT_NEAR(first.rightZ, first.z + 20, 1e-9);
}

TEST(JobLimits, MeasuredPointsBeyondTheLargestCoordinateAreRefusedNamingThePoint) {
  const BuiltRoad road = answerOrThrow(buildRoad(sampleJob()));
  const std::vector<road::MeasuredPoint> points = {{"P1", 3260.5, 5120.25, 104},
                                                   {"P2", 1e300, 5000, std::nullopt}};
  const auto outcome = placePoints(road, points);
  const auto* refusal = std::get_if<JobRefusal>(&outcome);
  ASSERT_NE(refusal, nullptr);
  EXPECT_EQ(refusal->input, JobInput::Point);
  EXPECT_EQ(refusal->item, 1u);
  EXPECT_EQ(refusal->itemName, "P2");
  const std::vector<road::MeasuredPoint> highZ = {{"P3", 3260.5, 5120.25, -3e9}};
  const auto high = placePoints(road, highZ);
  ASSERT_TRUE(std::holds_alternative<JobRefusal>(high));
  EXPECT_EQ(std::get<OutOfRange>(std::get<JobRefusal>(high).reason).field, "z");
}

// The largest coordinate is chosen so that the millimetres hold below it: the same road moved
// to just within it, and its chainage too, gives every stake and a placed point where the road
// near the origin has them, to a hundredth of a millimetre.
TEST(JobLimits, MillimetresHoldUpToTheLargestCoordinate) {
  const double shift = kLargestCoordinate - 10000;
  const double startChainage = kLargestCoordinate - 3000;
  RoadJob near = sampleJob();
  near.profile.reset();
  near.leftOffset = near.rightOffset = 10;
  RoadJob far = near;
  for (road::DesignPoint& point : far.design.points) {
    point.x += shift;
    point.y += shift;
  }
  far.startChainage = startChainage;
  const StakedRoad a = answerOrThrow(stakeRoad(near));
  const StakedRoad b = answerOrThrow(stakeRoad(far));
  ASSERT_EQ(a.stakes.size(), b.stakes.size());
  constexpr double kHundredthMillimetre = 1e-5;
  for (std::size_t i = 0; i < a.stakes.size(); ++i) {
    const road::Stake& s = a.stakes[i];
    const road::Stake& t = b.stakes[i];
    EXPECT_NEAR(t.chainage - startChainage, s.chainage, kHundredthMillimetre) << s.name;
    EXPECT_NEAR(t.x - shift, s.x, kHundredthMillimetre) << s.name;
    EXPECT_NEAR(t.y - shift, s.y, kHundredthMillimetre) << s.name;
    EXPECT_NEAR(t.leftX - shift, s.leftX, kHundredthMillimetre) << s.name;
    EXPECT_NEAR(t.rightY - shift, s.rightY, kHundredthMillimetre) << s.name;
  }
  const std::vector<road::MeasuredPoint> nearPoint = {{"P", 3600.25, 5250, std::nullopt}};
  const std::vector<road::MeasuredPoint> farPoint = {
      {"P", 3600.25 + shift, 5250 + shift, std::nullopt}};
  const PlacedPoint p = answerOrThrow(placePoints(a.road, nearPoint)).front();
  const PlacedPoint q = answerOrThrow(placePoints(b.road, farPoint)).front();
  EXPECT_NEAR(q.chainage - startChainage, p.chainage, kHundredthMillimetre);
  EXPECT_NEAR(q.location.offset, p.location.offset, kHundredthMillimetre);
}

// The count is made from the road and the interval alone: a slip of the interval on a long road
// is refused before a single stake exists.
TEST(JobLimits, TooManyStakesAreRefusedWithTheirCountBeforeAnyIsMade) {
  RoadJob job = sampleJob();
  job.interval = 0.001;
  const BuiltRoad road = answerOrThrow(buildRoad(job));
  const double length = road.alignment.endChainage();  // the road starts at 0
  // Whole stations 0, 0.001, …; the start and end; five, three and five main points.
  const double expected = std::floor(length / 0.001) + 1 + 2 + 13;
  const auto outcome = stakeRoad(job);
  const auto* refusal = std::get_if<JobRefusal>(&outcome);
  ASSERT_NE(refusal, nullptr);
  EXPECT_EQ(refusal->input, JobInput::Interval);
  const auto* tooMany = std::get_if<TooManyStakes>(&refusal->reason);
  ASSERT_NE(tooMany, nullptr);
  EXPECT_EQ(tooMany->count, expected);
  EXPECT_EQ(tooMany->most, kMostStakes);
}
