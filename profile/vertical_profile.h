#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The vertical alignment (纵断面) of a road: grade lines through the start point, the points of
// vertical intersection (变坡点, PVI) and the end point, rounded at each PVI by the symmetric
// parabola of road practice, which departs from the grade line by y = x²/2R at a distance x (m)
// from the curve's nearer end. Chainages here are continuous (the alignment's chainage, m: see
// alignment/chain_breaks.h for the broken stationing of drawings); elevations in m; grades are
// fractions, rise over run, positive uphill in the direction of increasing chainage (0.05 for
// 5 %).
namespace curvestake::road {

// One row of a profile table: the first is the start point, the last the end point, the rows
// between are PVIs. A PVI whose grade changes gives its vertical curve by the radius R or by the
// curve length L; when both are given R governs and L must agree with R·|ω| to within 1 %.
struct ProfilePoint {
  std::string name;      // names the point in refusals; may be empty ("PVI 3")
  double chainage = 0;   // m, continuous
  double elevation = 0;  // m
  double radius = 0;     // R, m; 0 for none; unused on the start and end points
  double length = 0;     // L, m; 0 for none; unused on the start and end points
};

struct ProfileTable {
  std::vector<ProfilePoint> points;
};

enum class CurveShape {
  Convex,   // 凸: ω < 0, the road crests
  Concave,  // 凹: ω > 0, the road sags
  None,     // no curve: ω = 0, or |ω| ≤ 2e-5 (the rounding of a table's elevations) and the
            // table gives neither R nor L
};

struct ProfileSpot {
  double chainage;   // m, continuous
  double elevation;  // m
};

// The elements of the vertical curve at one PVI.
struct VerticalCurve {
  std::string name;   // the PVI's name, or "PVI k" (1-based among the PVIs) when it has none
  std::size_t row;    // index into ProfileTable::points
  ProfileSpot pvi;    // the intersection of the grade lines
  double gradeIn;     // i1, fraction
  double gradeOut;    // i2, fraction
  double omega;       // ω = i2 − i1
  CurveShape shape;   // from the sign of ω
  double radius;      // R, m (from L/|ω| when the table gave L); 0 when there is no curve
  double length;      // L = R·|ω|, m
  double tangent;     // T = L/2, m
  double external;    // E = T²/2R, m: the curve's distance from the PVI
  ProfileSpot start;  // the curve's start (竖曲线起点), on the incoming grade line
  ProfileSpot end;    // its end (竖曲线终点), on the outgoing grade line
  // The highest point of a convex curve, the lowest of a concave one, when it lies strictly
  // inside the curve (the grades have opposite signs); none otherwise.
  std::optional<ProfileSpot> extreme;
};

// Built only by buildProfile: points in strictly increasing chainage, grades[k] the grade
// between points k and k+1, curves one per PVI in order and none overlapping another.
struct Profile {
  std::vector<ProfilePoint> points;   // names filled in as the curves carry them
  std::vector<double> grades;         // fractions, points.size() − 1 of them
  std::vector<VerticalCurve> curves;  // points.size() − 2 of them
};

// What a profile is refused for, so that each front end can say it in its own words.
enum class ProfileProblem {
  TooFewPoints,       // fewer than a start and an end point
  NotFinite,          // `field` (chainage or elevation) is not a finite number
  OutOfOrder,         // the chainage is not beyond that of the point before (`otherRow`)
  NegativeCurve,      // `field` (radius or length) is negative or not a finite number
  NoCurve,            // the grade changes by `amount` (a fraction) with neither R nor L
  LengthDisagrees,    // L (`field` length) disagrees with R·|ω| = `amount` m
  CurvePastStart,     // the PVI's vertical curve starts `amount` m before the start point
  CurvePastEnd,       // the PVI's vertical curve ends `amount` m past the end point
  CurvesOverlap,      // the PVI's vertical curve overlaps that of `otherRow` by `amount` m
  InShortChain,       // the chainage lies in a short chain and names no point of the road
  StartsAfterStakes,  // the start point lies `amount` m after the first stake
  EndsBeforeStakes,   // the end point lies `amount` m before the last stake
  NotBuilt,           // the memory ran out
};

struct ProfileError {
  std::size_t row;        // index into ProfileTable::points
  std::string pointName;  // "the start point", "the end point" or the PVI's name
  std::string message;    // English, names the point
  ProfileProblem problem;
  std::string field;     // "chainage", "elevation", "radius", "length" or "" for the point
  std::size_t otherRow;  // the other point the problem names (see ProfileProblem), else `row`
  double amount;         // see ProfileProblem; else 0
};

// Refused, naming the point: fewer than two points, a value that is not finite, chainages that
// do not increase, a negative radius or length, a PVI where the grade changes with neither a
// radius nor a length, R and L that disagree, a curve that reaches past the start or end point
// and curves that overlap one another (by more than kProfileTolerance).
std::variant<Profile, ProfileError> buildProfile(const ProfileTable& table);

struct ProfileHeight {
  double elevation;  // m
  double grade;      // fraction, the slope of the road's centre line there
};

// The design elevation and grade of the centre line at `chainage` (m, continuous); none outside
// the profile (beyond kProfileTolerance of its start or end, where the grade line runs on).
std::optional<ProfileHeight> heightAt(const Profile& profile, double chainage);

// Why stakes from `firstChainage` to `lastChainage` (m, continuous) cannot take their heights
// from this profile: the message names the start or end point and by how much the stakes pass
// it; none when the profile covers them.
std::optional<ProfileError> coverageError(const Profile& profile, double firstChainage,
                                          double lastChainage);

// Curves may overlap, and stakes run past the ends of the profile, by this much (m): tables
// give chainages to the millimetre, and a millimetre of parabola departs from its grade line by
// less than a micrometre.
inline constexpr double kProfileTolerance = 1e-3;

}  // namespace curvestake::road
