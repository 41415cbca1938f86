#include "road_text/dms_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <numbers>

namespace curvestake::road {
namespace {

constexpr double kRadiansPerSecond = std::numbers::pi / (180 * 3600);

double dms(double degrees, double minutes, double seconds) {
  return ((degrees * 60 + minutes) * 60 + seconds) * kRadiansPerSecond;
}

TEST(DmsText, CarriesRoundedSecondsIntoMinutesAndDegrees) {
  struct Case {
    double radians;
    const char* text;
  };
  const Case cases[] = {
      {0, "0°00′00.0″"},
      {std::numbers::pi / 4, "45°00′00.0″"},
      {1, "57°17′44.8″"},  // one radian, 57°17′44.806″
      {dms(55, 56, 46.43), "55°56′46.4″"},
      {dms(1, 59, 59.96), "2°00′00.0″"},  // 59.96″ rounds up through both carries
      {dms(0, 7, 5.04), "0°07′05.0″"},
      {dms(359, 59, 59.99), "360°00′00.0″"},  // an azimuth a hair below north reads as it rounds
      {-dms(12, 30, 0), "-12°30′00.0″"},
      {-dms(0, 0, 0.04), "0°00′00.0″"},  // rounds to zero: no sign
      {-0.0, "0°00′00.0″"},
  };
  for (const Case& c : cases) EXPECT_EQ(dmsText(c.radians), c.text) << c.radians;
}

TEST(DmsText, AnAngleBeyondCountingReadsAsAQuestionMark) {
  for (const double radians : {std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity(), -1e300, 1e14}) {
    EXPECT_EQ(dmsText(radians), "?") << radians;
  }
  EXPECT_NE(dmsText(1e12), "?");  // 1e12 radians still counts in tenths of a second
}

}  // namespace
}  // namespace curvestake::road
