#include "road_window/plan_scale.h"

#include <cmath>
#include <initializer_list>

namespace curvestake::roadui {

double roundLengthAtMost(double metres) {
  if (!(metres > 0) || !std::isfinite(metres)) return 0;
  const double decade = std::pow(10.0, std::floor(std::log10(metres)));
  for (const double step : {5.0, 2.0, 1.0}) {
    if (step * decade <= metres) return step * decade;
  }
  return decade;
}

double stationLabelSpacing(double interval, double pixelsPerMetre, double leastPixels) {
  if (!(interval > 0) || !(pixelsPerMetre > 0)) return 0;
  const double leastMetres = leastPixels / pixelsPerMetre;
  for (double decade = 1; decade < 1e12; decade *= 10) {
    for (const double step : {1.0, 2.0, 5.0}) {
      const double spacing = interval * step * decade;
      if (spacing >= leastMetres) return spacing;
    }
  }
  return 0;
}

}  // namespace curvestake::roadui
