// The cross-section's and the earthworks' refusals through the road job: each names its input,
// the row (0-based, as given) and the column or the values a front end marks, with chainages as
// the job gave them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "road_job/staked_road.h"
#include "tests/road_job/road_job_fixture.h"

using namespace curvestake;
using namespace curvestake::roadjob;
using namespace curvestake::roadjob::testing;

namespace {

GroundInputRow groundRow(double chainage, double offset, double elevation,
                         road::ChainSide side = road::ChainSide::Ahead) {
  return {{chainage, offset, elevation}, side};
}

// The straight road with a long chain K0+600 = K0+580 and a short one K1+400 = K1+450, a
// template, side slopes and one surveyed station; every case below spoils one thing.
RoadJob fullJob() {
  RoadJob job = straightJob();
  job.profile->points.back().chainage = 2100;  // past the road's end, K2+030
  job.chainBreaks = {{600, 580}, {1400, 1450}};
  job.sectionTemplate =
      SectionTemplateInput{{part("both", "lane", 3.5, -2)}, {superelevation(100, -2, -2)}, {}};
  job.sideSlopes = {sideSlope("fill", 1.5), sideSlope("cut", 1)};
  job.ground = std::vector<GroundInputRow>{groundRow(300, -30, 100), groundRow(300, 30, 100)};
  return job;
}

template <typename Reason>
const Reason& reasonOf(const JobRefusal& refusal) {
  const Reason* reason = std::get_if<Reason>(&refusal.reason);
  if (reason == nullptr) throw std::runtime_error("another reason");
  return *reason;
}

void sectionCell(const JobRefusal& r, road::SectionRefusalKind kind, road::SectionColumn column,
                 const std::string& value) {
  const road::SectionRefusal& s = reasonOf<SectionRefused>(r).refusal;
  EXPECT_EQ(s.kind, kind);
  EXPECT_EQ(s.column, column);
  EXPECT_EQ(s.value, value);
}

void earthworkCell(const JobRefusal& r, earthwork::RefusalKind kind,
                   std::optional<earthwork::TableField> field, std::vector<double> values = {}) {
  const earthwork::EarthworkRefusal& e = reasonOf<EarthworkRefused>(r).refusal;
  EXPECT_EQ(e.kind, kind);
  EXPECT_EQ(e.field, field);
  EXPECT_EQ(e.values, values);
}

}  // namespace

TEST(SectionRefusals, EachNamesItsInputRowAndColumn) {
  using K = road::SectionRefusalKind;
  using C = road::SectionColumn;
  using E = earthwork::RefusalKind;
  using F = earthwork::TableField;
  using Side = road::ChainSide;
  struct Case {
    const char* what;
    std::function<void(RoadJob&)> spoil;
    JobInput input;
    std::size_t item;
    std::function<void(const JobRefusal&)> reason;
  };
  const Case cases[] = {
      {"a template with cross slopes",
       [](RoadJob& j) {
         j.crossSlopes = road::SideSlopes{-2, -2};
       },
       JobInput::Template, 0,
       [](const JobRefusal& r) { EXPECT_EQ(reasonOf<BothGiven>(r).other, JobInput::CrossSlopes); }},
      {"a part less than 0 m wide",
       [](RoadJob& j) { j.sectionTemplate->rows.push_back(part("left", "shoulder", -0.5, -4)); },
       JobInput::Template, 1,
       [](const JobRefusal& r) { sectionCell(r, K::NegativeWidth, C::Width, "-0.5"); }},
      {"a side word that is none", [](RoadJob& j) { j.sectionTemplate->rows[0].side = "上"; },
       JobInput::Template, 0,
       [](const JobRefusal& r) { sectionCell(r, K::UnknownSide, C::Side, "上"); }},
      {"a superelevation row in the short chain",
       [](RoadJob& j) { j.sectionTemplate->superelevation.push_back(superelevation(1420, 2, -2)); },
       JobInput::Superelevation, 1,
       [](const JobRefusal& r) {
         const InShortChain& gap = reasonOf<InShortChain>(r);
         EXPECT_EQ(gap.chainage, 1420);
         EXPECT_EQ(gap.back, 1400);
         EXPECT_EQ(gap.ahead, 1450);
       }},
      {"superelevation rows out of order",
       [](RoadJob& j) {
         j.sectionTemplate->superelevation = {superelevation(620, -2, -2),
                                              superelevation(610, 2, -2)};
       },
       JobInput::Superelevation, 1,
       [](const JobRefusal& r) { sectionCell(r, K::ChainageOutOfOrder, C::Chainage, "610"); }},
      // K0+595 before the long chain comes before K0+590 after it.
      {"superelevation rows out of road order in the long chain",
       [](RoadJob& j) {
         j.sectionTemplate->superelevation = {superelevation(590, -2, -2),
                                              superelevation(595, 2, -2, 0, 0, Side::Back)};
       },
       JobInput::Superelevation, 1,
       [](const JobRefusal& r) { sectionCell(r, K::ChainageOutOfOrder, C::Chainage, "595"); }},
      {"widening where no part widens",
       [](RoadJob& j) {
         j.sectionTemplate->rows[0].widens = "no";
         j.sectionTemplate->superelevation.push_back(superelevation(200, -2, -2, 0, 0.5));
       },
       JobInput::Superelevation, 1,
       [](const JobRefusal& r) {
         sectionCell(r, K::WideningWithoutPart, C::RightWidening, "0.5");
       }},
      {"a layer above the surface", [](RoadJob& j) { j.layerDepth = -0.2; }, JobInput::LayerDepth,
       0, [](const JobRefusal& r) { sectionCell(r, K::NegativeLayerDepth, C::None, "-0.2"); }},
      {"a layer under cross slopes",
       [](RoadJob& j) {
         j.sectionTemplate.reset();
         j.layerDepth = -0.2;
       },
       JobInput::LayerDepth, 0,
       [](const JobRefusal& r) { sectionCell(r, K::NegativeLayerDepth, C::None, "-0.2"); }},
      {"a side slope of 1:0", [](RoadJob& j) { j.sideSlopes[1].ratio = 0; }, JobInput::SideSlopes,
       1, [](const JobRefusal& r) { earthworkCell(r, E::RatioNotPositive, F::Ratio, {0}); }},
      {"ground points out of order",
       [](RoadJob& j) {
         j.ground = std::vector<GroundInputRow>{groundRow(300, -30, 100), groundRow(300, -31, 100)};
       },
       JobInput::Ground, 1,
       [](const JobRefusal& r) {
         earthworkCell(r, E::OffsetsOutOfOrder, F::Offset, {-31, -30});
       }},
      {"ground stations out of road order in the long chain",
       [](RoadJob& j) {
         j.ground = std::vector<GroundInputRow>{groundRow(590, -30, 100), groundRow(590, 30, 100),
                                                groundRow(595, -30, 100, Side::Back),
                                                groundRow(595, 30, 100, Side::Back)};
       },
       JobInput::Ground, 2,
       [](const JobRefusal& r) {
         earthworkCell(r, E::StationsOutOfOrder, F::Chainage, {595, 590});
       }},
      {"a ground station in the short chain",
       [](RoadJob& j) {
         j.ground =
             std::vector<GroundInputRow>{groundRow(1410, -30, 100), groundRow(1410, 30, 100)};
       },
       JobInput::Ground, 0,
       [](const JobRefusal& r) { EXPECT_EQ(reasonOf<InShortChain>(r).chainage, 1410); }},
      {"a ground station past the road's end",
       [](RoadJob& j) {
         j.ground =
             std::vector<GroundInputRow>{groundRow(300, -30, 100), groundRow(300, 30, 100),
                                         groundRow(2050, -30, 100), groundRow(2050, 30, 100)};
       },
       JobInput::Ground, 2,
       [](const JobRefusal& r) {
         const OffTheRoad& off = reasonOf<OffTheRoad>(r);
         EXPECT_EQ(off.chainage, 2050);
         EXPECT_NEAR(off.end, 2030, 1e-9);
       }},
      {"a book station with a step of 0 m",
       [](RoadJob& j) {
         j.ground = GroundBook{{{{300, 100.5, {{4, -0.5}}, {{6, 0.2}, {0, 1}}}, Side::Ahead}},
                               earthwork::BookMeasure::Stepwise};
       },
       JobInput::Ground, 0,
       [](const JobRefusal& r) {
         earthworkCell(r, E::DistanceNotPositive, F::Distance, {0});
         EXPECT_EQ(reasonOf<EarthworkRefused>(r).refusal.pair, 1u);
       }},
      {"ground without a profile", [](RoadJob& j) { j.profile.reset(); }, JobInput::Ground, 0,
       [](const JobRefusal& r) { EXPECT_EQ(reasonOf<NeedsInput>(r).needed, JobInput::Profile); }},
      {"ground without side slopes", [](RoadJob& j) { j.sideSlopes.clear(); }, JobInput::Ground, 0,
       [](const JobRefusal& r) {
         EXPECT_EQ(reasonOf<NeedsInput>(r).needed, JobInput::SideSlopes);
       }},
      {"a slope stake without its ground height",
       [](RoadJob& j) {
         j.slopeStakePoints = {{"S1", 1300, 509, 100}, {"S2", 1300, 491, std::nullopt}};
       },
       JobInput::SlopeStake, 1,
       [](const JobRefusal& r) {
         EXPECT_EQ(reasonOf<MissingValue>(r).field, "z");
         EXPECT_EQ(r.itemName, "S2");
       }},
      {"slope stakes without side slopes",
       [](RoadJob& j) {
         j.ground.reset();
         j.sideSlopes.clear();
         j.slopeStakePoints = {{"S1", 1300, 509, 100}};
       },
       JobInput::SlopeStake, 0,
       [](const JobRefusal& r) {
         EXPECT_EQ(reasonOf<NeedsInput>(r).needed, JobInput::SideSlopes);
       }},
  };
  ASSERT_TRUE(std::holds_alternative<StakedRoad>(stakeRoad(fullJob())));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RoadJob job = fullJob();
    c.spoil(job);
    const auto outcome = stakeRoad(job);
    const auto* refusal = std::get_if<JobRefusal>(&outcome);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->input, c.input);
    EXPECT_EQ(refusal->item, c.item);
    try {
      c.reason(*refusal);
    } catch (const std::exception&) {
      ADD_FAILURE() << "refused for another reason, index " << refusal->reason.index();
    }
  }
}
