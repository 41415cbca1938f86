// The road job with a cross-section: every template point of every stake, the rotation axis and
// widening, measured points on their part, and the cross slopes' heights kept to the bit. On the
// straight road of straightJob, where a point's position and the profile's height are plain
// sums, against hand computations.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "profile/design_heights.h"
#include "road_job/placed_points.h"
#include "road_job/staked_road.h"
#include "tests/road_job/road_job_fixture.h"

using namespace curvestake;
using namespace curvestake::roadjob;
using namespace curvestake::roadjob::testing;
using road::SectionSide;

namespace {

constexpr double kTight = 1e-9;

std::size_t stakeIndex(const StakedRoad& staked, double continuous) {
  for (std::size_t i = 0; i < staked.continuous.size(); ++i) {
    if (std::fabs(staked.continuous[i] - continuous) < 1e-6) return i;
  }
  ADD_FAILURE() << "no stake at " << continuous;
  return 0;
}

// A two-lane road: lane 3.75 m and hard shoulder 1.5 m rotating, earth shoulder 0.75 m at −3 %
// keeping its slope; crowned at −2 % before K0+100, turning to the right to +4/−4 % at K0+160
// and back to the crown from K0+300 to K0+360.
SectionTemplateInput twoLaneTemplate() {
  SectionTemplateInput input;
  input.rows = {part("both", "行车道", 3.75, -2), part("both", "硬路肩", 1.5, -2),
                part("both", "土路肩", 0.75, -3, "no")};
  input.superelevation = {superelevation(100, -2, -2), superelevation(160, 4, -4),
                          superelevation(300, 4, -4), superelevation(360, -2, -2)};
  return input;
}

}  // namespace

// The profile gives 100 + c/100 at the centre line. Between K0+100 and K0+160 the slopes run
// linearly: at K0+130 halfway, +1 % left and −3 % right. The earth shoulder keeps its −3 % but
// on the right at −4 %, where the lanes fall away more steeply and it takes their slope. The
// side stakes, 8 m left and 4 m right, lie beyond the left edge on the earth shoulder's slope
// and on the right hard shoulder.
TEST(SectionJob, EveryTemplatePointOfAStakeWithItsHeight) {
  struct Case {
    double chainage;
    double centre;
    double left[3];  // the lane's, hard and earth shoulder's outer edges, inward to outward
    double right[3];
    double leftStake, rightStake;
  };
  const Case cases[] = {
      {40,
       100.4,
       {100.4 - 0.075, 100.4 - 0.105, 100.4 - 0.1275},
       {100.4 - 0.075, 100.4 - 0.105, 100.4 - 0.1275},
       100.4 - 0.1875,
       100.4 - 0.08},
      {130,
       101.3,
       {101.3 + 0.0375, 101.3 + 0.0525, 101.3 + 0.03},
       {101.3 - 0.1125, 101.3 - 0.1575, 101.3 - 0.18},
       101.3 - 0.03,
       101.3 - 0.12},
      {200, 102, {102.15, 102.21, 102.1875}, {101.85, 101.79, 101.76}, 102.1275, 101.84},
  };
  const double offsets[] = {3.75, 5.25, 6};
  const char* codes[] = {"行车道", "硬路肩", "土路肩"};
  for (const double depth : {0.0, 0.35}) {  // a layer depth lowers every height alike
    RoadJob job = straightJob();
    job.sectionTemplate = twoLaneTemplate();
    job.layerDepth = depth;
    job.leftOffset = 8;
    job.rightOffset = 4;
    job.extraStakes = {{130, road::ChainSide::Ahead}};
    const StakedRoad staked = answerOrThrow(stakeRoad(job));
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << "K0+" << c.chainage << " layer " << depth);
      const std::size_t i = stakeIndex(staked, c.chainage);
      EXPECT_NEAR(staked.elevations[i].z, c.centre - depth, kTight);
      EXPECT_NEAR(staked.elevations[i].leftZ, c.leftStake - depth, kTight);
      EXPECT_NEAR(staked.elevations[i].rightZ, c.rightStake - depth, kTight);

      const StakeSection at = stakeSection(staked, i);
      const auto& points = at.section.points;
      ASSERT_EQ(points.size(), 7u);
      ASSERT_EQ(at.plan.size(), 7u);
      for (std::size_t k = 0; k < 7; ++k) {
        const int out = static_cast<int>(k) - 3;  // −3 the left edge, +3 the right edge
        const std::size_t part = static_cast<std::size_t>(std::abs(out)) - 1;
        const double offset = out == 0 ? 0 : (out < 0 ? -offsets[part] : offsets[part]);
        const double z = out == 0 ? c.centre : (out < 0 ? c.left[part] : c.right[part]);
        SCOPED_TRACE(k);
        EXPECT_EQ(points[k].side, out < 0    ? SectionSide::Left
                                  : out == 0 ? SectionSide::Centre
                                             : SectionSide::Right);
        EXPECT_EQ(points[k].code, out == 0 ? "" : codes[part]);
        EXPECT_EQ(points[k].offset, offset);
        EXPECT_NEAR(points[k].z, z - depth, kTight);
        EXPECT_NEAR(at.plan[k].x, 1000 + c.chainage, kTight);
        EXPECT_NEAR(at.plan[k].y, 500 + offset, kTight);
      }
      EXPECT_EQ(points[3].z, staked.elevations[i].z);
    }
  }
}

// Two lanes of 3.5 m at −2 %, superelevated to 6 % on a curve to the left (the left side
// inside) with the inner lane widened by 0.8 m, full from K0+100. The textbooks' rotation
// about the inner edge (JTG D20's usual one for two-lane roads) keeps the inner edge at its
// height in the normal section, 0.07 m below the profile: the outer edge lies B·ih = 7 · 0.06
// above it, the centre line B/2 · ih, which lifts it 3.5 · (0.06 − 0.02) = 0.14 m above the
// profile; the widening lies beyond the inner edge and falls with the lane, 0.8 · 0.06. About
// the outer edge the outer edge keeps that height and the centre line drops. At K0+025 the
// table keeps the inner side at −2 % while the outer turns (the first stage of the runoff): the
// centre line keeps the profile's height.
TEST(SectionJob, AnEdgeRotationMovesTheCentreLineAndTheWideningFallsWithTheLane) {
  struct Case {
    road::RotationAxis axis;
    double chainage;
    double centre, leftOffset, leftZ, rightZ;
  };
  using A = road::RotationAxis;
  const Case cases[] = {
      {A::InnerEdge, 25, 100.25, -3.5, 100.18, 100.25},
      {A::InnerEdge, 200, 102.14, -4.3, 101.93 - 0.048, 101.93 + 0.42},
      {A::OuterEdge, 200, 101.93 - 0.21, -4.3, 101.93 - 0.21 - 4.3 * 0.06, 101.93},
      {A::Centre, 200, 102, -4.3, 102 - 4.3 * 0.06, 102 + 0.21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << road::rotationAxisWord(c.axis) << " K0+" << c.chainage);
    RoadJob job = straightJob();
    job.sectionTemplate = SectionTemplateInput{
        {part("both", "lane", 3.5, -2)},
        {superelevation(0, -2, -2), superelevation(50, -2, 2), superelevation(100, -6, 6, 0.8)},
        c.axis};
    job.extraStakes = {{c.chainage, road::ChainSide::Ahead}};
    const StakedRoad staked = answerOrThrow(stakeRoad(job));
    const std::size_t i = stakeIndex(staked, c.chainage);
    const road::Section section = stakeSection(staked, i).section;
    ASSERT_EQ(section.points.size(), 3u);
    EXPECT_NEAR(staked.elevations[i].z, c.centre, kTight);
    EXPECT_NEAR(section.points[1].z, c.centre, kTight);
    EXPECT_NEAR(section.points[0].offset, c.leftOffset, kTight);
    EXPECT_NEAR(section.points[0].z, c.leftZ, kTight);
    EXPECT_EQ(section.points[2].offset, 3.5);
    EXPECT_NEAR(section.points[2].z, c.rightZ, kTight);
  }
}

// At K0+200 of the two-lane road: a break point belongs to the part inside it, and beyond the
// edge the earth shoulder's slope runs on. The design height is the section's at the offset.
TEST(SectionJob, MeasuredPointsTakeTheSectionsHeightAndNameTheirPart) {
  struct Case {
    double offset;
    SectionSide side;
    const char* code;
    bool beyond;
    double designZ;
  };
  const Case cases[] = {
      {-5, SectionSide::Left, "硬路肩", false, 102.15 + 1.25 * 0.04},
      {2, SectionSide::Right, "行车道", false, 102 - 2 * 0.04},
      {3.75, SectionSide::Right, "行车道", false, 101.85},
      {7, SectionSide::Right, "土路肩", true, 101.76 - 0.04},
      {-6, SectionSide::Left, "土路肩", false, 102.1875},
  };
  RoadJob job = straightJob();
  job.sectionTemplate = twoLaneTemplate();
  const BuiltRoad road = answerOrThrow(buildRoad(job));
  std::vector<road::MeasuredPoint> points;
  for (const Case& c : cases) points.push_back({"", 1200, 500 + c.offset, 101.5});
  const std::vector<PlacedPoint> placed = answerOrThrow(placePoints(road, points));
  ASSERT_EQ(placed.size(), std::size(cases));
  for (std::size_t i = 0; i < placed.size(); ++i) {
    SCOPED_TRACE(cases[i].offset);
    ASSERT_TRUE(placed[i].part.has_value());
    EXPECT_EQ(placed[i].part->side, cases[i].side);
    EXPECT_EQ(placed[i].part->code, cases[i].code);
    EXPECT_EQ(placed[i].part->beyondEdge, cases[i].beyond);
    EXPECT_NEAR(placed[i].designZ, cases[i].designZ, kTight);
    EXPECT_NEAR(placed[i].cutFill, 101.5 - cases[i].designZ, kTight);
  }

  // Without a template there is no part to name.
  const BuiltRoad plain = answerOrThrow(buildRoad(straightJob()));
  EXPECT_FALSE(answerOrThrow(placePoints(plain, points)).front().part.has_value());
}

// A day's points are placed one after another with one section filled again for each, in two
// halves on two threads: each answer is the one the point gets alone, whatever point came
// before it (another part, a chainage with another superelevation and widening, no height).
TEST(SectionJob, ManyPointsAnswerAsEachDoesAlone) {
  RoadJob job = straightJob();
  job.sectionTemplate = twoLaneTemplate();
  job.sectionTemplate->superelevation = {
      superelevation(100, -2, -2), superelevation(160, 4, -4, 0, 1.2),
      superelevation(300, 4, -4, 0, 1.2), superelevation(360, -2, -2)};
  const BuiltRoad road = answerOrThrow(buildRoad(job));
  const double offsets[] = {-6, -5, 2, 3.75, 7, 0};
  const double chainages[] = {50, 130, 200, 330, 1500};
  std::vector<road::MeasuredPoint> points;
  for (std::size_t i = 0; i < 5003; ++i) {
    const std::optional<double> z = i % 7 == 3 ? std::nullopt : std::optional(101.5);
    points.push_back({"", 1000 + chainages[i % 5], 500 + offsets[i % 6], z});
  }
  const std::vector<PlacedPoint> placed = answerOrThrow(placePoints(road, points));
  ASSERT_EQ(placed.size(), points.size());
  for (std::size_t i = 0; i < placed.size(); ++i) {
    SCOPED_TRACE(i);
    const PlacedPoint alone = placePoint(road, points[i]);
    EXPECT_EQ(placed[i].chainage, alone.chainage);
    EXPECT_EQ(placed[i].location.offset, alone.location.offset);
    EXPECT_EQ(std::isnan(placed[i].designZ), std::isnan(alone.designZ));
    if (!std::isnan(alone.designZ)) {
      EXPECT_EQ(placed[i].designZ, alone.designZ);
    }
    ASSERT_TRUE(placed[i].part && alone.part);
    EXPECT_EQ(placed[i].part->code, alone.part->code);
    EXPECT_EQ(placed[i].part->beyondEdge, alone.part->beyondEdge);
  }
}

// Without a template the heights come from the cross slopes' one-part section, which gives the
// same bits as the cross slopes themselves: on the sample road with both kinds of chain break,
// a slope table whose rows straddle them, stakes, side stakes and measured points.
TEST(SectionJob, WithoutATemplateTheHeightsAreThoseOfTheCrossSlopesToTheBit) {
  RoadJob job = sampleJob();
  job.chainBreaks = {{600, 580}, {1400, 1450}};
  job.crossSlopes = std::vector<road::CrossSlopeRow>{
      {0, {-2, -2}}, {300, {4, -4}}, {650, {-2, -2}}, {1000, {-2.5, 3.5}}, {1460, {1, -1}}};
  job.interval = 10;
  job.leftOffset = 7.5;
  job.rightOffset = 12;
  const StakedRoad staked = answerOrThrow(stakeRoad(job));
  const BuiltRoad& road = staked.road;
  const road::Profile* profile = &*road.profile;
  for (std::size_t i = 0; i < staked.stakes.size(); ++i) {
    SCOPED_TRACE(staked.stakes[i].name);
    const road::StakeElevations want =
        road::stakeElevations(profile, road.crossSlopes, staked.stakeOptions, staked.continuous[i]);
    EXPECT_EQ(staked.elevations[i].z, want.z);
    EXPECT_EQ(staked.elevations[i].leftZ, want.leftZ);
    EXPECT_EQ(staked.elevations[i].rightZ, want.rightZ);
  }
  // The one-part section's edges are the side stakes.
  const std::size_t middle = staked.stakes.size() / 2;
  const StakeSection section = stakeSection(staked, middle);
  ASSERT_EQ(section.plan.size(), 3u);
  EXPECT_EQ(section.plan[0].x, staked.stakes[middle].leftX);
  EXPECT_EQ(section.plan[2].y, staked.stakes[middle].rightY);
  EXPECT_EQ(section.section.points[0].z, staked.elevations[middle].leftZ);
  EXPECT_EQ(section.section.points[2].z, staked.elevations[middle].rightZ);
  // Also on a road built for other side stakes.
  RoadJob narrower = job;
  narrower.leftOffset = narrower.rightOffset = 1;
  const StakedRoad again = answerOrThrow(stakeRoad(answerOrThrow(buildRoad(narrower)), job));
  EXPECT_EQ(stakeSection(again, middle).plan[0].x, staked.stakes[middle].leftX);

  std::vector<road::MeasuredPoint> points;
  for (double x = 3000; x < 4900; x += 97.3) points.push_back({"", x, 5300 - 0.1 * x, 100});
  const std::vector<PlacedPoint> placed = answerOrThrow(placePoints(road, points));
  for (const PlacedPoint& p : placed) {
    const double want =
        road::designElevation(profile, road.crossSlopes, p.location.chainage, p.location.offset);
    if (std::isnan(want)) {
      EXPECT_TRUE(std::isnan(p.designZ));
    } else {
      EXPECT_EQ(p.designZ, want) << p.chainage;
    }
  }
}
