#include "profile/cross_slope.h"

#include <algorithm>
#include <cmath>

namespace curvestake::road {

CrossSlopes uniformCrossSlopes(SideSlopes slopes) { return {{CrossSlopeRow{0, slopes}}}; }

std::variant<CrossSlopes, CrossSlopeError> makeCrossSlopes(std::span<const CrossSlopeRow> rows) {
  if (rows.empty()) return CrossSlopeError{0, "the table of cross slopes has no rows"};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const CrossSlopeRow& r = rows[i];
    const std::string row = "cross slope row " + std::to_string(i + 1);
    if (!std::isfinite(r.chainage) || !std::isfinite(r.slopes.leftPercent) ||
        !std::isfinite(r.slopes.rightPercent)) {
      return CrossSlopeError{i, row + ": a value is not a finite number"};
    }
    if (i > 0 && !(r.chainage > rows[i - 1].chainage)) {
      return CrossSlopeError{i, row + ": its chainage is not beyond that of row " +
                                    std::to_string(i) +
                                    "; rows must be in order of increasing chainage"};
    }
  }
  return CrossSlopes{{rows.begin(), rows.end()}};
}

SideSlopes slopesAt(const CrossSlopes& slopes, double chainage) {
  const auto& rows = slopes.rows;
  if (rows.empty()) return {};
  if (!(chainage > rows.front().chainage)) return rows.front().slopes;
  if (!(chainage < rows.back().chainage)) return rows.back().slopes;
  const auto after =
      std::upper_bound(rows.begin(), rows.end(), chainage,
                       [](double value, const CrossSlopeRow& row) { return value < row.chainage; });
  const CrossSlopeRow& a = *(after - 1);
  const CrossSlopeRow& b = *after;
  const double t = (chainage - a.chainage) / (b.chainage - a.chainage);
  const auto between = [t](double from, double to) { return from + t * (to - from); };
  return {between(a.slopes.leftPercent, b.slopes.leftPercent),
          between(a.slopes.rightPercent, b.slopes.rightPercent)};
}

double elevationAtOffset(const CrossSlopes& slopes, double chainage, double centreElevation,
                         double offset) {
  const SideSlopes s = slopesAt(slopes, chainage);
  const double percent = offset < 0 ? s.leftPercent : s.rightPercent;
  return centreElevation + std::fabs(offset) * percent / 100;
}

}  // namespace curvestake::road
