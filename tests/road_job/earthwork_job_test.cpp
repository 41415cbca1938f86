// The road job's earthworks on the straight road of straightJob: catch points and areas at
// surveyed stations, volumes across chain breaks and the field slope stake, against closed forms
// on planar ground. The road is 8 m wide, crowned at −2 % (its edges, the hinges, 0.08 m below
// the centre line), with fill slopes of 1:1.5 and cut slopes of 1:1 on both sides.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "road_job/earthwork_answers.h"
#include "road_job/staked_road.h"
#include "tests/road_job/road_job_fixture.h"

using namespace curvestake;
using namespace curvestake::roadjob;
using namespace curvestake::roadjob::testing;
using earthwork::CatchMiss;
using earthwork::SlopeKind;

namespace {

constexpr double kTight = 1e-9;

RoadJob earthworkJob() {
  RoadJob job = straightJob();
  job.sectionTemplate = SectionTemplateInput{{part("both", "路面", 4, -2)}, {}, {}};
  job.sideSlopes = {sideSlope("fill", 1.5), sideSlope("cut", 1)};
  return job;
}

// A station's ground: straight through `atCentre` m at the centre line, rising `rise` m a
// metre to the right, surveyed from −halfWidth to +halfWidth.
std::vector<GroundInputRow> planarStation(double chainage, double atCentre, double rise,
                                          double halfWidth = 40,
                                          road::ChainSide side = road::ChainSide::Ahead) {
  return {{{chainage, -halfWidth, atCentre - rise * halfWidth}, side},
          {{chainage, halfWidth, atCentre + rise * halfWidth}, side}};
}

// Where a slope z = zHinge ± (w − 4)/m from the hinge 4 m out meets the ground
// z = zGround + g·w, w counted outward: the distance w out.
double meeting(double zHinge, SlopeKind kind, double m, double zGround, double g) {
  const double k = kind == SlopeKind::Cut ? 1 : -1;
  return (zGround - zHinge + 4 * k / m) / (k / m - g);
}

double triangleArea(double x1, double y1, double x2, double y2, double x3, double y3) {
  return std::fabs((x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1)) / 2;
}

}  // namespace

// At K0+300 the profile is at 103 m, the hinges at 102.92 m. On level ground at 100 m both
// sides fill: the toe lies 1.5 · 2.92 m beyond the hinge, and the fill is the crowned top over
// the ground (2 · (3 · 4 − 0.02 · 4²/2)) and two triangles (2.92 high, 4.38 wide). On ground
// rising 10 % to the right through 103 m at the centre line the ground meets the crown there:
// left of it a fill, right of it a cut, each the triangle of centre, hinge and catch point.
// Ground surveyed only 6 m either side ends before either slope meets it: no catch points and
// no areas, and the side says why.
TEST(EarthworkJob, CatchPointsAndAreasOnPlanarGround) {
  const double zHinge = 102.92;
  const double wLeft = meeting(zHinge, SlopeKind::Fill, 1.5, 103, -0.1);
  const double wRight = meeting(zHinge, SlopeKind::Cut, 1, 103, 0.1);
  struct Side {
    SlopeKind kind;
    double offset, z;
  };
  struct Case {
    const char* what;
    double atCentre, rise, halfWidth;
    Side left, right;
    double cut, fill;
  };
  const Case cases[] = {
      {"level ground",
       100,
       0,
       40,
       {SlopeKind::Fill, -8.38, 100},
       {SlopeKind::Fill, 8.38, 100},
       0,
       2 * (12 - 0.16) + 2 * (4.38 * 2.92 / 2)},
      {"sloping ground",
       103,
       0.1,
       40,
       {SlopeKind::Fill, -wLeft, 103 - 0.1 * wLeft},
       {SlopeKind::Cut, wRight, 103 + 0.1 * wRight},
       triangleArea(0, 103, 4, zHinge, wRight, 103 + 0.1 * wRight),
       triangleArea(0, 103, -4, zHinge, -wLeft, 103 - 0.1 * wLeft)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RoadJob job = earthworkJob();
    job.ground = planarStation(300, c.atCentre, c.rise, c.halfWidth);
    const StakedRoad staked = answerOrThrow(stakeRoad(job));
    ASSERT_EQ(staked.stations.size(), 1u);
    const SurveyedStation& station = staked.stations.front();
    EXPECT_EQ(staked.stakes[station.stake].name, "K0+300");
    EXPECT_EQ(stationOfStake(staked, station.stake), 0u);
    EXPECT_EQ(station.chainage, 300);
    for (const auto& [got, want] :
         {std::pair{station.left, c.left}, std::pair{station.right, c.right}}) {
      EXPECT_EQ(got.kind, want.kind);
      EXPECT_EQ(got.miss, CatchMiss::None);
      EXPECT_NEAR(got.offset, want.offset, kTight);
      EXPECT_NEAR(got.z, want.z, kTight);
      EXPECT_NEAR(got.x, 1300, kTight);
      EXPECT_NEAR(got.y, 500 + want.offset, kTight);
    }
    ASSERT_TRUE(station.areas.has_value());
    EXPECT_NEAR(station.areas->cut, c.cut, kTight);
    EXPECT_NEAR(station.areas->fill, c.fill, kTight);
  }

  RoadJob narrow = earthworkJob();
  narrow.ground = planarStation(300, 100, 0, 6);
  const SurveyedStation short_ = answerOrThrow(stakeRoad(narrow)).stations.front();
  for (const CatchAnswer& side : {short_.left, short_.right}) {
    EXPECT_EQ(side.kind, SlopeKind::Fill);
    EXPECT_EQ(side.miss, CatchMiss::BeyondGround);
    EXPECT_TRUE(std::isnan(side.offset));
  }
  EXPECT_FALSE(short_.areas.has_value());
}

// On a level profile over level ground 3 m lower every section has the same fill (that of the
// level case above), so each volume is that area times the length along the road. The long
// chain K0+600 = K0+580 runs 20 m of road under the chainages K0+580 to K0+600 twice, the short
// chain K1+400 = K1+450 skips 50 m of chainage: from K0+560 to K1+460 the road is 870 m long,
// the long chain counted once and the short one not at all. Every station is staked, both at
// K0+590; the one at the break point itself as K0+580, the stake of its ahead chainage.
TEST(EarthworkJob, VolumesAlongTheRoadAcrossChainBreaks) {
  RoadJob job = earthworkJob();
  job.profile = road::ProfileTable{{{"BP", 0, 100, 0, 0}, {"EP", 2100, 100, 0, 0}}};
  job.chainBreaks = {{600, 580}, {1400, 1450}};
  struct Station {
    double chainage;
    road::ChainSide side;
  };
  const Station stations[] = {{560, road::ChainSide::Ahead}, {590, road::ChainSide::Back},
                              {580, road::ChainSide::Ahead}, {590, road::ChainSide::Ahead},
                              {620, road::ChainSide::Ahead}, {1380, road::ChainSide::Ahead},
                              {1460, road::ChainSide::Ahead}};
  std::vector<GroundInputRow> rows;
  for (const Station& s : stations) {
    for (const GroundInputRow& row : planarStation(s.chainage, 97, 0, 40, s.side))
      rows.push_back(row);
  }
  job.ground = rows;
  const StakedRoad staked = answerOrThrow(stakeRoad(job));
  const double area = 2 * (12 - 0.16) + 2 * (4.38 * 2.92 / 2);

  const double continuous[] = {560, 590, 600, 610, 640, 1400, 1430};
  ASSERT_EQ(staked.stations.size(), std::size(stations));
  for (std::size_t k = 0; k < staked.stations.size(); ++k) {
    const SurveyedStation& station = staked.stations[k];
    EXPECT_EQ(station.continuous, continuous[k]) << k;
    EXPECT_NEAR(staked.continuous[station.stake], continuous[k], 1e-6) << k;
    EXPECT_EQ(staked.stakes[station.stake].chainage, stations[k].chainage) << k;
    ASSERT_TRUE(station.areas.has_value());
    EXPECT_NEAR(station.areas->fill, area, kTight);
  }

  struct Row {
    double from, to, length, total;
  };
  const Row want[] = {
      {560, 590, 30, 30}, {590, 580, 10, 40},    {580, 590, 10, 50},
      {590, 620, 30, 80}, {620, 1380, 760, 840}, {1380, 1460, 30, 870},
  };
  ASSERT_EQ(staked.earthwork.size(), std::size(want));
  for (std::size_t k = 0; k < std::size(want); ++k) {
    SCOPED_TRACE(k);
    const EarthworkRow& row = staked.earthwork[k];
    EXPECT_EQ(row.from, want[k].from);
    EXPECT_EQ(row.to, want[k].to);
    EXPECT_NEAR(row.length, want[k].length, kTight);
    ASSERT_TRUE(row.volume.has_value());
    EXPECT_NEAR(row.volume->fill, area * want[k].length, 1e-6);
    EXPECT_EQ(row.volume->cut, 0);
    EXPECT_NEAR(row.total.fill, area * want[k].total, 1e-6);
    EXPECT_TRUE(row.totalComplete);
  }
}

// The field procedure at K0+300 (hinges at ±4 m, 102.92 m). On level ground the estimate is the
// catch point: 1.5 m out for each metre of fill below the hinge, 1 m for each metre of cut
// above it; the move is from the point to it, positive outward. On the sloping ground above,
// measuring again where each answer points closes in on the exact catch point. A point before
// the profile has no height to stake from.
TEST(EarthworkJob, SlopeStakesFromMeasuredGroundPoints) {
  struct Case {
    double offset, z;
    earthwork::Side side;
    SlopeKind kind;
    double catchDistance, move;
  };
  using S = earthwork::Side;
  const Case cases[] = {
      {9, 100, S::Right, SlopeKind::Fill, 8.38, -0.62},
      {6, 100, S::Right, SlopeKind::Fill, 8.38, 2.38},
      {-6, 104, S::Left, SlopeKind::Cut, 5.08, -0.92},
      {-4.5, 103.42, S::Left, SlopeKind::Cut, 4.5, 0},
  };
  RoadJob job = earthworkJob();
  for (const Case& c : cases) job.slopeStakePoints.push_back({"", 1300, 500 + c.offset, c.z});
  job.slopeStakePoints.push_back({"before", 900, 503, 100});
  const StakedRoad staked = answerOrThrow(stakeRoad(job));
  ASSERT_EQ(staked.slopeStakes.size(), std::size(cases) + 1);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const SlopeStakeAnswer& answer = staked.slopeStakes[i];
    EXPECT_NEAR(answer.chainage, 300, kTight);
    EXPECT_NEAR(answer.location.offset, cases[i].offset, kTight);
    ASSERT_TRUE(answer.stake.has_value());
    const earthwork::SlopeStake& stake = *answer.stake;
    EXPECT_EQ(stake.side, cases[i].side);
    EXPECT_EQ(stake.kind, cases[i].kind);
    EXPECT_NEAR(stake.hinge.offset, cases[i].side == S::Left ? -4 : 4, kTight);
    EXPECT_NEAR(stake.hinge.z, 102.92, kTight);
    ASSERT_TRUE(stake.catchDistance && stake.move);
    EXPECT_NEAR(*stake.catchDistance, cases[i].catchDistance, kTight);
    EXPECT_NEAR(*stake.move, cases[i].move, kTight);
  }
  EXPECT_FALSE(staked.slopeStakes.back().stake.has_value());

  // Cut on the right into ground rising 10 %: start 10 m out and follow the answers.
  const BuiltRoad& road = staked.road;
  double offset = 10;
  for (int tries = 0; tries < 40; ++tries) {
    const std::vector<road::MeasuredPoint> point = {{"", 1300, 500 + offset, 103 + 0.1 * offset}};
    const SlopeStakeAnswer answer = answerOrThrow(stakeSlopes(road, point)).front();
    offset += *answer.stake->move;
  }
  EXPECT_NEAR(offset, meeting(102.92, SlopeKind::Cut, 1, 103, 0.1), 1e-9);
}

// A point measured for a station is taken on that station's section, its offset square off the
// centre line there: 2 m ahead of K0+300 and 9 m right it answers as a point at K0+300 does
// (its own foot, K0+302, lies 0.02 m higher). A station off the road is refused naming it.
TEST(EarthworkJob, ASlopeStakeForAStationTakesThatStationsSection) {
  RoadJob job = earthworkJob();
  job.slopeStakePoints = {{"P", 1302, 509, 100}, {"Q", 1302, 509, 100}};
  job.slopeStakeStations = {ExtraStakeRequest{300, road::ChainSide::Ahead}};
  const StakedRoad staked = answerOrThrow(stakeRoad(job));
  const SlopeStakeAnswer& forStation = staked.slopeStakes[0];
  EXPECT_EQ(forStation.chainage, 300);
  EXPECT_NEAR(forStation.location.offset, 9, kTight);
  ASSERT_TRUE(forStation.stake && forStation.stake->move);
  EXPECT_NEAR(forStation.stake->hinge.z, 102.92, kTight);
  EXPECT_NEAR(*forStation.stake->move, -0.62, kTight);
  const SlopeStakeAnswer& ownFoot = staked.slopeStakes[1];
  EXPECT_NEAR(ownFoot.chainage, 302, kTight);
  EXPECT_NEAR(ownFoot.stake->hinge.z, 102.94, kTight);

  job.slopeStakeStations = {std::nullopt, ExtraStakeRequest{2500, road::ChainSide::Ahead}};
  const auto refused = stakeRoad(job);
  ASSERT_TRUE(std::holds_alternative<JobRefusal>(refused));
  const JobRefusal& refusal = std::get<JobRefusal>(refused);
  EXPECT_EQ(refusal.input, JobInput::SlopeStake);
  EXPECT_EQ(refusal.item, 1u);
  EXPECT_EQ(refusal.itemName, "Q");
  EXPECT_TRUE(std::holds_alternative<OffTheRoad>(refusal.reason));
}
