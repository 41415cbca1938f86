#include "road_job/job_checks.h"

#include <cmath>
#include <string>
#include <utility>

#include "road_job/job_limits.h"

namespace curvestake::roadjob {

namespace {

// The value's refusal by the limit it passes, or none.
struct Check {
  JobInput input;
  std::size_t item = 0;
  std::string itemName;

  std::optional<JobRefusal> refuse(Limit limit, const char* field, double value,
                                   double bound) const {
    return JobRefusal{input, item, itemName, OutOfRange{limit, field, value, bound}};
  }
  std::optional<JobRefusal> magnitude(const char* field, double value) const {
    if (std::isfinite(value) && std::fabs(value) > kLargestCoordinate) {
      return refuse(Limit::LargestCoordinate, field, value, kLargestCoordinate);
    }
    return std::nullopt;
  }
  // A radius or transition: 0 for none, else a length a road can have.
  std::optional<JobRefusal> curve(const char* field, double value) const {
    if (value > 0 && value < kShortestCurve) {
      return refuse(Limit::ShortestCurve, field, value, kShortestCurve);
    }
    return magnitude(field, value);
  }
  std::optional<JobRefusal> slope(const char* field, double percent) const {
    if (std::isfinite(percent) && std::fabs(percent) > kSteepestCrossSlope) {
      return refuse(Limit::SteepestCrossSlope, field, percent, kSteepestCrossSlope);
    }
    return std::nullopt;
  }
  // A blank cell passes.
  std::optional<JobRefusal> magnitude(const char* field, std::optional<double> value) const {
    return value ? magnitude(field, *value) : std::nullopt;
  }
  // The m of a side slope's 1:m; a blank cell passes.
  std::optional<JobRefusal> ratio(const char* field, std::optional<double> m) const {
    if (m && std::isfinite(*m) && std::fabs(*m) > kFlattestSideSlope) {
      return refuse(Limit::FlattestSideSlope, field, *m, kFlattestSideSlope);
    }
    return std::nullopt;
  }
};

// The first refusal of a row's checks, in the order written.
template <typename... Refusals>
std::optional<JobRefusal> first(Refusals&&... refusals) {
  std::optional<JobRefusal> found;
  ((found ? void() : void(found = std::forward<Refusals>(refusals))), ...);
  return found;
}

}  // namespace

std::optional<JobRefusal> checkDesign(const road::DesignTable& design) {
  const std::size_t count = design.points.size();
  for (std::size_t row = 0; row < count; ++row) {
    const road::DesignPoint& point = design.points[row];
    const Check check{JobInput::Design, row, point.name};
    auto found = first(check.magnitude("x", point.x), check.magnitude("y", point.y));
    // The start and end points carry no curve, whatever their cells hold.
    if (!found && row > 0 && row + 1 < count) {
      found = first(check.curve("radius", point.radius), check.curve("ls_in", point.lsIn),
                    check.curve("ls_out", point.lsOut));
    }
    if (found) return found;
  }
  return std::nullopt;
}

std::optional<JobRefusal> checkElements(const road::ElementTable& elements) {
  for (std::size_t row = 0; row < elements.rows.size(); ++row) {
    const road::ElementRow& element = elements.rows[row];
    const Check check{JobInput::Design, row, element.name};
    const auto optional = [&](const char* field, const std::optional<double>& value) {
      return value ? check.magnitude(field, *value) : std::nullopt;
    };
    // A radius of 0 is a straight end, as an infinite one is.
    const auto radius = [&](const char* field, const std::optional<double>& value) {
      return value && std::isfinite(*value) ? check.curve(field, *value) : std::nullopt;
    };
    if (auto found = first(optional("chainage", element.chainage), optional("x", element.x),
                           optional("y", element.y), check.curve("length", element.length),
                           radius("radius_start", element.radiusStart),
                           radius("radius_end", element.radiusEnd), radius("a", element.a))) {
      return found;
    }
  }
  return std::nullopt;
}

std::optional<JobRefusal> checkMagnitude(JobInput input, const char* field, double value) {
  return Check{input, 0, {}}.magnitude(field, value);
}

std::optional<JobRefusal> checkChainBreaks(std::span<const road::ChainBreak> breaks) {
  for (std::size_t i = 0; i < breaks.size(); ++i) {
    const Check check{JobInput::ChainBreaks, i, {}};
    if (auto found = first(check.magnitude("back", breaks[i].back),
                           check.magnitude("ahead", breaks[i].ahead))) {
      return found;
    }
  }
  return std::nullopt;
}

std::optional<JobRefusal> checkCrossSlopes(std::span<const road::CrossSlopeRow> rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Check check{JobInput::CrossSlopes, i, {}};
    if (auto found = first(check.magnitude("chainage", rows[i].chainage),
                           check.slope("left", rows[i].slopes.leftPercent),
                           check.slope("right", rows[i].slopes.rightPercent))) {
      return found;
    }
  }
  return std::nullopt;
}

std::optional<JobRefusal> checkProfile(const road::ProfileTable& profile) {
  for (std::size_t row = 0; row < profile.points.size(); ++row) {
    const road::ProfilePoint& point = profile.points[row];
    const Check check{JobInput::Profile, row, point.name};
    if (auto found = first(check.magnitude("chainage", point.chainage),
                           check.magnitude("elevation", point.elevation),
                           check.magnitude("radius", point.radius),
                           check.magnitude("length", point.length))) {
      return found;
    }
  }
  return std::nullopt;
}

std::optional<JobRefusal> checkPoints(std::span<const road::MeasuredPoint> points, JobInput input) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    const road::MeasuredPoint& point = points[i];
    // A day's points: the name is copied only for a point that fails.
    auto within = [](double v) { return !(std::fabs(v) > kLargestCoordinate); };
    if (within(point.x) && within(point.y) && within(point.z.value_or(0))) continue;
    const Check check{input, i, point.name};
    if (auto found = first(check.magnitude("x", point.x), check.magnitude("y", point.y),
                           check.magnitude("z", point.z.value_or(0)))) {
      return found;
    }
  }
  return std::nullopt;
}

std::optional<JobRefusal> checkTemplate(std::span<const road::TemplateRow> rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Check check{JobInput::Template, i, {}};
    if (auto found = first(check.magnitude("width", rows[i].width),
                           check.slope("slope", rows[i].slopePercent))) {
      return found;
    }
  }
  return std::nullopt;
}

std::optional<JobRefusal> checkSuperelevation(std::span<const SuperelevationInputRow> rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const road::SuperelevationRow& row = rows[i].row;
    const Check check{JobInput::Superelevation, i, {}};
    if (auto found =
            first(check.magnitude("chainage", row.chainage), check.slope("left", row.leftPercent),
                  check.slope("right", row.rightPercent),
                  check.magnitude("left_widening", row.leftWidening),
                  check.magnitude("right_widening", row.rightWidening))) {
      return found;
    }
  }
  return std::nullopt;
}

std::optional<JobRefusal> checkSideSlopes(std::span<const earthwork::SlopeTableRow> rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const earthwork::SlopeTableRow& row = rows[i];
    const Check check{JobInput::SideSlopes, i, {}};
    if (auto found = first(check.ratio("ratio", row.ratio), check.magnitude("height", row.height),
                           check.magnitude("berm", row.berm), check.magnitude("width", row.width),
                           check.magnitude("depth", row.depth), check.ratio("inner", row.inner),
                           check.ratio("outer", row.outer))) {
      return found;
    }
  }
  return std::nullopt;
}

std::optional<JobRefusal> checkGround(const GroundInput& ground) {
  if (const auto* rows = std::get_if<std::vector<GroundInputRow>>(&ground)) {
    for (std::size_t i = 0; i < rows->size(); ++i) {
      const earthwork::GroundTableRow& row = (*rows)[i].row;
      const Check check{JobInput::Ground, i, {}};
      if (auto found = first(check.magnitude("chainage", row.chainage),
                             check.magnitude("offset", row.offset),
                             check.magnitude("elevation", row.elevation))) {
        return found;
      }
    }
    return std::nullopt;
  }
  const auto& stations = std::get<GroundBook>(ground).stations;
  for (std::size_t i = 0; i < stations.size(); ++i) {
    const earthwork::BookStation& station = stations[i].station;
    const Check check{JobInput::Ground, i, {}};
    if (auto found = first(check.magnitude("chainage", station.chainage),
                           check.magnitude("centre_elevation", station.centreElevation))) {
      return found;
    }
    for (const auto* side : {&station.left, &station.right}) {
      for (const earthwork::BookPair& pair : *side) {
        if (auto found = first(check.magnitude("distance", pair.distance),
                               check.magnitude("rise", pair.rise))) {
          return found;
        }
      }
    }
  }
  return std::nullopt;
}

std::optional<JobRefusal> checkInterval(double interval) {
  const Check check{JobInput::Interval, 0, {}};
  if (!(interval >= kSmallestInterval)) {
    return check.refuse(Limit::SmallestInterval, "interval", interval, kSmallestInterval);
  }
  return check.magnitude("interval", interval);
}

}  // namespace curvestake::roadjob
