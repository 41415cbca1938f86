#include "core/chainage_range.h"

#include <gtest/gtest.h>

using namespace curvestake;

namespace {
ChainageRangeFields startValues(std::u16string typed) {
  return {u"0", u"100", u"0", u"0", u"100", u"0", std::move(typed)};
}
}  // namespace

TEST(ChainageRange, AcceptsTheCurveAndOneMillimetreBeyondItsEnd) {
  struct Case {
    const char16_t* typed;
    bool inRange;
  };
  const Case cases[] = {
      {u"32", true},        {u"0", true},        {u"157.08", true}, {u"157.0806", true},
      {u"157.0807", false}, {u"157.081", false}, {u"", true},  // empty reads as 0
  };
  for (const Case& c : cases) {
    EXPECT_EQ(singleChainageInRange(startValues(c.typed)), c.inRange);
  }
}

TEST(ChainageRange, LowerEndIsExact) {
  ChainageRangeFields f = startValues(u"99.9999");
  f.startChainage = u"100";
  EXPECT_FALSE(singleChainageInRange(f));
  f.singleChainage = u"100";
  EXPECT_TRUE(singleChainageInRange(f));
}

TEST(ChainageRange, NegativeRadiusGivesTheSameRange) {
  ChainageRangeFields f = startValues(u"157.0806");
  f.radius = u"-100";
  EXPECT_DOUBLE_EQ(rangeCheckCurveLength(f), rangeCheckCurveLength(startValues(u"")));
  EXPECT_TRUE(singleChainageInRange(f));
}

TEST(ChainageRange, ZeroRadiusTakesTheDeflectionAsZero) {
  for (const char16_t* radius : {u"0", u"", u"abc"}) {
    ChainageRangeFields f = startValues(u"0.001");
    f.radius = radius;
    EXPECT_EQ(rangeCheckCurveLength(f), 0);
    EXPECT_TRUE(singleChainageInRange(f));
    f.singleChainage = u"0.0011";
    EXPECT_FALSE(singleChainageInRange(f));
  }
}

// Coordinates whose difference overflows, huge or tiny values: the check answers and never
// lets the failure of a step escape. An overflowing tangent stays 0, so only the start passes.
TEST(ChainageRange, ExtremeFieldsNeverEscapeTheFailureRule) {
  struct Case {
    const char* what;
    ChainageRangeFields fields;
    double length;
  };
  const Case cases[] = {
      {"Y difference overflows", {u"0", u"100", u"0", u"1e308", u"0", u"-1e308", u"0"}, 0},
      {"X difference overflows", {u"0", u"100", u"1.7e308", u"0", u"-1.7e308", u"0", u"0"}, 0},
      {"squares overflow", {u"0", u"100", u"0", u"0", u"1e200", u"1e200", u"0"}, 0},
      {"field overflows, reads 0", {u"0", u"100", u"0", u"0", u"1e999", u"0", u"0"}, 0},
      {"huge radius, tiny tangent", {u"0", u"1e308", u"0", u"0", u"1e-300", u"0", u"0"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NO_THROW(EXPECT_EQ(rangeCheckCurveLength(c.fields), c.length));
    ChainageRangeFields f = c.fields;
    EXPECT_TRUE(singleChainageInRange(f));  // the start chainage itself
    f.singleChainage = u"0.0011";
    EXPECT_FALSE(singleChainageInRange(f));
  }
  // A tiny radius with a real tangent: α = 180°, L = πR, nothing fails.
  const ChainageRangeFields tiny{u"0", u"1e-300", u"0", u"0", u"100", u"0", u"0"};
  EXPECT_NO_THROW(EXPECT_GT(rangeCheckCurveLength(tiny), 0));
}
