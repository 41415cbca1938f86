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
