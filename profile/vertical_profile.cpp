#include "profile/vertical_profile.h"

#include <algorithm>
#include <cmath>

#include "road_text/chainage_text.h"
#include "road_text/length_text.h"
#include "road_text/number_reading.h"

namespace curvestake::road {

namespace {

// A change of grade smaller than this needs no vertical curve: elevations to the millimetre
// over grade lines of 100 m or more leave each grade uncertain by 1e-5, so that the grades of
// a straight run read from a table may differ by twice that.
constexpr double kGradeChangeTolerance = 2e-5;
// L and R·|ω| of one curve agree to this fraction: tables round the grades and L.
constexpr double kLengthAgreement = 0.01;

struct Refusal {
  ProfileError error;
};

std::string pointLabel(const ProfileTable& table, std::size_t row) {
  if (row == 0) return "the start point";
  if (row + 1 == table.points.size()) return "the end point";
  const std::string& name = table.points[row].name;
  if (name.empty()) return "PVI " + std::to_string(row);
  // A point named by its chainage in metres ("620") is called by its station, as stake lists
  // write it ("PVI K0+620").
  const NumberReading metres = readNumber(name);
  return "PVI " + (metres.ok() ? stationName(metres.value) : name);
}

ProfileError refusal(const ProfileTable& table, std::size_t row, ProfileProblem problem,
                     std::string field, const std::string& why, double amount = 0) {
  const std::string label = pointLabel(table, row);
  return {.row = row,
          .pointName = label,
          .message = label + ": " + why,
          .problem = problem,
          .field = std::move(field),
          .otherRow = row,
          .amount = amount};
}

// The elevation of the grade line between points k and k+1 at `chainage`, from the nearer of
// the two so that the product of grade and run stays small.
double gradeLineElevation(const Profile& p, std::size_t k, double chainage) {
  const ProfilePoint& a = p.points[k];
  const ProfilePoint& b = p.points[k + 1];
  if (chainage - a.chainage <= b.chainage - chainage)
    return a.elevation + p.grades[k] * (chainage - a.chainage);
  return b.elevation - p.grades[k] * (b.chainage - chainage);
}

// The parabola's departure from the grade line at x (m) from the curve's end: ω·x²/2L, which is
// +x²/2R on a concave curve and −x²/2R on a convex one.
double departure(const VerticalCurve& curve, double x) {
  return curve.omega * x * x / (2 * curve.length);
}

void placeCurve(Profile& p, std::size_t row, double radius, double length) {
  VerticalCurve& c = p.curves[row - 1];
  const ProfilePoint& point = p.points[row];
  c.row = row;
  c.pvi = {point.chainage, point.elevation};
  c.gradeIn = p.grades[row - 1];
  c.gradeOut = p.grades[row];
  c.omega = c.gradeOut - c.gradeIn;
  const double turn = std::fabs(c.omega);
  c.radius = radius > 0 ? radius : length > 0 && turn > 0 ? length / turn : 0;
  c.length = c.radius * turn;
  if (!(c.length > 0)) c.radius = c.length = 0;
  c.shape = c.length == 0 ? CurveShape::None
            : c.omega < 0 ? CurveShape::Convex
                          : CurveShape::Concave;
  c.tangent = c.length / 2;
  c.external = c.length > 0 ? c.tangent * c.tangent / (2 * c.radius) : 0;
  c.start = {point.chainage - c.tangent, point.elevation - c.gradeIn * c.tangent};
  c.end = {point.chainage + c.tangent, point.elevation + c.gradeOut * c.tangent};
  c.extreme.reset();
  if (c.length > 0) {
    // Where the grade i1 + ω·x/L is zero.
    const double x = -c.gradeIn * c.length / c.omega;
    if (x > 0 && x < c.length) {
      c.extreme =
          ProfileSpot{c.start.chainage + x, c.start.elevation + c.gradeIn * x + departure(c, x)};
    }
  }
}

Profile build(const ProfileTable& table) {
  const auto& rows = table.points;
  if (rows.size() < 2) {
    throw Refusal{{.row = 0,
                   .pointName = "",
                   .message = "a profile needs a start point and an end point; the table has " +
                              std::to_string(rows.size()) + " point" +
                              (rows.size() == 1 ? "" : "s"),
                   .problem = ProfileProblem::TooFewPoints,
                   .field = "",
                   .otherRow = 0,
                   .amount = 0}};
  }
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const ProfilePoint& p = rows[r];
    if (!std::isfinite(p.chainage)) {
      throw Refusal{
          refusal(table, r, ProfileProblem::NotFinite, "chainage", "the chainage is not finite")};
    }
    if (!std::isfinite(p.elevation)) {
      throw Refusal{
          refusal(table, r, ProfileProblem::NotFinite, "elevation", "the elevation is not finite")};
    }
    if (r > 0 && !(p.chainage > rows[r - 1].chainage)) {
      ProfileError error =
          refusal(table, r, ProfileProblem::OutOfOrder, "chainage",
                  "its chainage is not beyond that of " + pointLabel(table, r - 1) +
                      "; points must be in order of increasing chainage");
      error.otherRow = r - 1;
      throw Refusal{std::move(error)};
    }
    const bool isPvi = r > 0 && r + 1 < rows.size();
    if (!isPvi) continue;
    if (!std::isfinite(p.radius) || p.radius < 0)
      throw Refusal{refusal(table, r, ProfileProblem::NegativeCurve, "radius",
                            "the radius must be a number ≥ 0")};
    if (!std::isfinite(p.length) || p.length < 0)
      throw Refusal{refusal(table, r, ProfileProblem::NegativeCurve, "length",
                            "the curve length must be a number ≥ 0")};
  }

  Profile profile;
  profile.points = rows;
  profile.grades.resize(rows.size() - 1);
  for (std::size_t k = 0; k + 1 < rows.size(); ++k) {
    profile.grades[k] =
        (rows[k + 1].elevation - rows[k].elevation) / (rows[k + 1].chainage - rows[k].chainage);
  }
  profile.curves.resize(rows.size() - 2);
  for (std::size_t r = 1; r + 1 < rows.size(); ++r) {
    const ProfilePoint& p = rows[r];
    const double omega = profile.grades[r] - profile.grades[r - 1];
    if (std::fabs(omega) > kGradeChangeTolerance && p.radius == 0 && p.length == 0) {
      throw Refusal{refusal(table, r, ProfileProblem::NoCurve, "",
                            "the grade changes by " + gradeText(omega) +
                                " but the point has no vertical curve: give a radius R > 0 or a "
                                "curve length L > 0",
                            omega)};
    }
    placeCurve(profile, r, p.radius, p.length);
    VerticalCurve& curve = profile.curves[r - 1];
    curve.name = p.name.empty() ? "PVI " + std::to_string(r) : p.name;
    profile.points[r].name = curve.name;
    if (p.radius > 0 && p.length > 0 &&
        std::fabs(p.length - curve.length) > kLengthAgreement * curve.length) {
      throw Refusal{refusal(table, r, ProfileProblem::LengthDisagrees, "length",
                            "the curve length L = " + lengthText(p.length) +
                                " does not agree with R·|ω| = " + lengthText(curve.length) +
                                " of the radius R = " + lengthText(p.radius),
                            curve.length)};
    }
  }

  // Curves must stay inside the profile and clear of one another.
  for (const VerticalCurve& c : profile.curves) {
    if (c.length == 0) continue;
    if (c.start.chainage < rows.front().chainage - kProfileTolerance) {
      const double before = rows.front().chainage - c.start.chainage;
      throw Refusal{refusal(table, c.row, ProfileProblem::CurvePastStart, "",
                            "its vertical curve (T = " + lengthText(c.tangent) + ") starts " +
                                lengthText(before) + " before the start point",
                            before)};
    }
    if (c.end.chainage > rows.back().chainage + kProfileTolerance) {
      const double past = c.end.chainage - rows.back().chainage;
      throw Refusal{refusal(table, c.row, ProfileProblem::CurvePastEnd, "",
                            "its vertical curve (T = " + lengthText(c.tangent) + ") ends " +
                                lengthText(past) + " past the end point",
                            past)};
    }
  }
  for (std::size_t k = 1; k < profile.curves.size(); ++k) {
    const VerticalCurve& before = profile.curves[k - 1];
    const VerticalCurve& c = profile.curves[k];
    const double overlap = before.end.chainage - c.start.chainage;
    if (before.length > 0 && c.length > 0 && overlap > kProfileTolerance) {
      ProfileError error = refusal(table, c.row, ProfileProblem::CurvesOverlap, "",
                                   "its vertical curve overlaps that of " +
                                       pointLabel(table, before.row) + " by " + lengthText(overlap),
                                   overlap);
      error.otherRow = before.row;
      throw Refusal{std::move(error)};
    }
  }
  return profile;
}

}  // namespace

std::variant<Profile, ProfileError> buildProfile(const ProfileTable& table) {
  try {
    return build(table);
  } catch (const Refusal& refused) {
    return refused.error;
  } catch (const std::exception& e) {  // memory running out on a huge table
    return ProfileError{.row = 0,
                        .pointName = "",
                        .message = std::string("the profile could not be built: ") + e.what(),
                        .problem = ProfileProblem::NotBuilt,
                        .field = "",
                        .otherRow = 0,
                        .amount = 0};
  }
}

std::optional<ProfileHeight> heightAt(const Profile& profile, double chainage) {
  const auto& points = profile.points;
  if (points.size() < 2 || !(chainage >= points.front().chainage - kProfileTolerance) ||
      !(chainage <= points.back().chainage + kProfileTolerance)) {
    return std::nullopt;
  }
  // The grade line k that holds the chainage: from point k to point k+1.
  const auto above =
      std::upper_bound(points.begin() + 1, points.end() - 1, chainage,
                       [](double value, const ProfilePoint& p) { return value < p.chainage; });
  const auto k = static_cast<std::size_t>(above - points.begin()) - 1;
  double elevation = gradeLineElevation(profile, k, chainage);
  double grade = profile.grades[k];
  // The curve at the PVI that ends this grade line, and the one at the PVI that starts it.
  if (k + 1 < points.size() - 1) {
    const VerticalCurve& c = profile.curves[k];
    const double x = chainage - c.start.chainage;
    if (c.length > 0 && x > 0) {
      elevation += departure(c, x);
      grade += c.omega * x / c.length;
    }
  }
  if (k > 0) {
    const VerticalCurve& c = profile.curves[k - 1];
    const double x = c.end.chainage - chainage;
    if (c.length > 0 && x > 0) {
      elevation += departure(c, x);
      grade -= c.omega * x / c.length;
    }
  }
  return ProfileHeight{elevation, grade};
}

std::optional<ProfileError> coverageError(const Profile& profile, double firstChainage,
                                          double lastChainage) {
  if (profile.points.size() < 2) {
    return ProfileError{.row = 0,
                        .pointName = "",
                        .message = "the profile has no points",
                        .problem = ProfileProblem::TooFewPoints,
                        .field = "",
                        .otherRow = 0,
                        .amount = 0};
  }
  const ProfilePoint& start = profile.points.front();
  const ProfilePoint& end = profile.points.back();
  if (firstChainage < start.chainage - kProfileTolerance) {
    const double after = start.chainage - firstChainage;
    return ProfileError{.row = 0,
                        .pointName = "the start point",
                        .message = "the profile starts " + lengthText(after) +
                                   " after the first stake: its start point must lie at or "
                                   "before it",
                        .problem = ProfileProblem::StartsAfterStakes,
                        .field = "",
                        .otherRow = 0,
                        .amount = after};
  }
  if (lastChainage > end.chainage + kProfileTolerance) {
    const std::size_t last = profile.points.size() - 1;
    const double before = lastChainage - end.chainage;
    return ProfileError{.row = last,
                        .pointName = "the end point",
                        .message = "the profile ends " + lengthText(before) +
                                   " before the last stake: its end point must lie at or beyond "
                                   "it",
                        .problem = ProfileProblem::EndsBeforeStakes,
                        .field = "",
                        .otherRow = last,
                        .amount = before};
  }
  return std::nullopt;
}

}  // namespace curvestake::road
