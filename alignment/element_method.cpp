#include "alignment/element_method.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <utility>

#include "alignment/azimuth.h"
#include "alignment/clothoid.h"
#include "road_text/chainage_text.h"
#include "road_text/dms_text.h"
#include "road_text/number_writing.h"

namespace curvestake::road {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMillimetresPerMetre = 1000;
constexpr double kSecondsPerRadian = 180 / std::numbers::pi * 3600;

std::string metresText(double value) { return fixedText(value, 3); }

std::string rowText(const ElementTable& table, std::size_t row) {
  const std::string& name = table.rows[row].name;
  return "row " + std::to_string(row + 1) + (name.empty() ? "" : " (" + name + ")");
}

ElementTableError refusal(ElementProblem problem, const ElementTable& table, std::size_t row,
                          std::string field, const std::string& what, double given = kNaN,
                          double computed = kNaN, double alternative = kNaN) {
  return {problem, row,      table.rows[row].name, std::move(field),
          given,   computed, alternative,          rowText(table, row) + ": " + what};
}

// 0 reads as infinite, as element tables write a straight end.
std::optional<double> radiusGiven(std::optional<double> radius) {
  if (radius && *radius == 0) return kInfinity;
  return radius;
}

double curvatureOf(double radius) { return std::isinf(radius) ? 0 : 1 / radius; }

// The four values of an element's start a row may give: its column and its name in messages.
struct StartField {
  const char* field;
  const char* name;
  std::optional<double> ElementRow::*value;
};
constexpr StartField kChainage{"chainage", "chainage", &ElementRow::chainage};
constexpr StartField kX{"x", "X", &ElementRow::x};
constexpr StartField kY{"y", "Y", &ElementRow::y};
constexpr StartField kAzimuth{"azimuth", "azimuth", &ElementRow::azimuth};
constexpr StartField kStartFields[] = {kChainage, kX, kY, kAzimuth};

struct Radii {
  double start, end;  // m, +∞ at a straight end
};

class RowReader {
 public:
  RowReader(const ElementTable& table, std::size_t row)
      : table_(table), row_(row), data_(table.rows[row]) {}

  std::optional<ElementTableError> checkNumbers() const {
    if (std::isnan(data_.length) || std::isinf(data_.length)) {
      return refuse(ElementProblem::NotANumber, "length", "the length is not a finite number");
    }
    if (!(data_.length > 0)) {
      return refuse(ElementProblem::NotPositive, "length",
                    "the length must be greater than 0 (it is " + metresText(data_.length) + ")",
                    data_.length);
    }
    if (auto error = checkRadius(data_.radiusStart, "radius_start", "R1")) return error;
    if (auto error = checkRadius(data_.radiusEnd, "radius_end", "R2")) return error;
    if (data_.a) {
      if (!std::isfinite(*data_.a)) {
        return refuse(ElementProblem::NotANumber, "a", "A is not a finite number");
      }
      if (!(*data_.a > 0)) {
        return refuse(ElementProblem::NotPositive, "a",
                      "A must be greater than 0 (it is " + metresText(*data_.a) + ")", *data_.a);
      }
    }
    for (const StartField& start : kStartFields) {
      const std::optional<double>& given = data_.*start.value;
      if (given && !std::isfinite(*given)) {
        return refuse(ElementProblem::NotANumber, start.field,
                      std::string("the start ") + start.name + " is not a finite number");
      }
    }
    return std::nullopt;
  }

  // The two radii, with a blank one found from A where A gives it (ElementRow says how).
  std::variant<Radii, ElementTableError> radii() const {
    const std::optional<double> r1 = radiusGiven(data_.radiusStart);
    const std::optional<double> r2 = radiusGiven(data_.radiusEnd);
    if (!data_.a) return Radii{r1.value_or(kInfinity), r2.value_or(kInfinity)};
    const double a = *data_.a;
    const double length = data_.length;
    if (r1 && r2) {
      const double change = std::fabs(curvatureOf(*r1) - curvatureOf(*r2));
      if (change == 0) {
        return refuse(ElementProblem::ParameterOnNoSpiral, "a",
                      std::string("A is given on ") + (std::isinf(*r1) ? "a straight" : "an arc") +
                          ", which has no spiral parameter",
                      a);
      }
      if (!lengthFits(a, change)) {
        const double computed = std::sqrt(length / change);
        return refuse(ElementProblem::ParameterDoesNotFit, "a",
                      "A " + metresText(a) +
                          " does not fit the length and the radii, which give A " +
                          metresText(computed),
                      a, computed);
      }
      return Radii{*r1, *r2};
    }
    // Over the element A changes the curvature by L/A².
    const double change = length / (a * a);
    if (!r1 && !r2) return Radii{kInfinity, 1 / change};
    const double known = r1 ? *r1 : *r2;
    const auto withOther = [&](double other) {
      return r1 ? Radii{known, other} : Radii{other, known};
    };
    // Beside a straight end A gives the other radius, A²/L.
    if (std::isinf(known)) return withOther(1 / change);
    // Beside a finite radius a blank is the infinite radius tables mean by a blank when A fits
    // a complete transition; else the spiral runs on to a curvature 1/R ± L/A², and the table
    // must say which.
    if (lengthFits(a, curvatureOf(known))) return withOther(kInfinity);
    const double sharper = 1 / (curvatureOf(known) + change);
    const double flatter = curvatureOf(known) > change ? 1 / (curvatureOf(known) - change) : kNaN;
    const std::string answers = std::isnan(flatter)
                                    ? metresText(sharper) + " for this A: write it"
                                    : metresText(sharper) + " or " + metresText(flatter) +
                                          ": write the one the design gives";
    return refuse(ElementProblem::RadiusUnknown, r1 ? "radius_end" : "radius_start",
                  std::string(r1 ? "R2" : "R1") + " is " + answers, kNaN, sharper, flatter);
  }

  std::optional<ElementTableError> checkTurn(const Radii& radii) const {
    const bool curved = !std::isinf(radii.start) || !std::isinf(radii.end);
    if (curved && data_.turn == Turn::None) {
      return refuse(ElementProblem::TurnMissing, "turn", "the curve needs its turn, left or right");
    }
    return std::nullopt;
  }

  // The start this row gives, against where the elements before end: `pose` at `distance` (m)
  // from the table's first chainage `tableStart`.
  std::optional<ElementTableError> checkStart(const Pose& pose, double tableStart,
                                              double distance) const {
    if (data_.chainage) {
      const double computed = tableStart + distance;
      if (std::fabs(*data_.chainage - computed) > kStartPointCheck) {
        return misfit(kChainage, chainageText(*data_.chainage), chainageText(computed),
                      millimetres(*data_.chainage - computed), *data_.chainage, computed);
      }
    }
    for (const auto& [start, computed] : {std::pair{kX, pose.x}, std::pair{kY, pose.y}}) {
      const std::optional<double>& given = data_.*start.value;
      if (given && std::fabs(*given - computed) > kStartPointCheck) {
        return misfit(start, metresText(*given), metresText(computed),
                      millimetres(*given - computed), *given, computed);
      }
    }
    if (data_.azimuth) {
      const double difference = signedAngle(*data_.azimuth - pose.azimuth);
      if (std::fabs(difference) > kStartAzimuthCheck) {
        const double azimuth = normalizedAzimuth(*data_.azimuth);
        return misfit(kAzimuth, dmsText(azimuth), dmsText(pose.azimuth), seconds(difference),
                      azimuth, pose.azimuth);
      }
    }
    return std::nullopt;
  }

 private:
  std::optional<ElementTableError> checkRadius(std::optional<double> radius, const char* field,
                                               const char* name) const {
    if (!radius) return std::nullopt;
    if (std::isnan(*radius)) {
      return refuse(ElementProblem::NotANumber, field, std::string(name) + " is not a number");
    }
    if (*radius < 0) {
      return refuse(ElementProblem::NegativeRadius, field,
                    std::string(name) + " is negative (" + metresText(*radius) + ")", *radius);
    }
    return std::nullopt;
  }

  // A fits a curvature change when the length it gives for it, A²·Δκ, is the row's length to
  // what tables round it to: the same 5 mm as a given start.
  bool lengthFits(double a, double curvatureChange) const {
    return std::fabs(a * a * curvatureChange - data_.length) <= kStartPointCheck;
  }

  // A difference as a surveyor reads it: millimetres below a metre, metres above.
  static std::string millimetres(double metres) {
    const double size = std::fabs(metres);
    if (size >= 1) return metresText(size) + " m";
    return fixedText(size * kMillimetresPerMetre, 1) + " mm";
  }

  // Seconds below a minute, degrees, minutes and seconds above.
  static std::string seconds(double radians) {
    const double size = std::fabs(radians);
    if (size * kSecondsPerRadian >= 60) return dmsText(size);
    return fixedText(size * kSecondsPerRadian, 1) + "″";
  }

  ElementTableError misfit(const StartField& start, const std::string& given,
                           const std::string& computed, const std::string& by, double givenValue,
                           double computedValue) const {
    return refuse(ElementProblem::StartDoesNotFit, start.field,
                  std::string("the given start ") + start.name + " " + given + " is " + by +
                      " from " + computed + ", where the elements before it end",
                  givenValue, computedValue);
  }

  ElementTableError refuse(ElementProblem problem, std::string field, const std::string& what,
                           double given = kNaN, double computed = kNaN,
                           double alternative = kNaN) const {
    return refusal(problem, table_, row_, std::move(field), what, given, computed, alternative);
  }

  const ElementTable& table_;
  std::size_t row_;
  const ElementRow& data_;
};

std::optional<ElementTableError> checkFirstRow(const ElementTable& table,
                                               std::optional<double> startChainage) {
  const ElementRow& first = table.rows.front();
  for (const StartField& start : kStartFields) {
    // A start chainage from outside stands for the first row's.
    const bool fromOutside = start.value == &ElementRow::chainage && startChainage;
    if (!(first.*start.value) && !fromOutside) {
      return refusal(ElementProblem::StartMissing, table, 0, start.field,
                     std::string("the first row must give the start ") + start.name);
    }
  }
  if (startChainage && !std::isfinite(*startChainage)) {
    return refusal(ElementProblem::NotANumber, table, 0, "chainage",
                   "the start chainage is not a finite number");
  }
  return std::nullopt;
}

// The element of `length` (m) with these radii that starts at `start`.
Element::Shape shapeAt(const Pose& start, const Radii& radii, double length, bool turnsRight) {
  const PlanePoint point{start.x, start.y};
  const double side = turnsRight ? 1 : -1;
  if (std::isinf(radii.start) && std::isinf(radii.end)) {
    return LineElement{point, start.azimuth, length};
  }
  if (radii.start == radii.end) {
    // The centre lies square off the tangent on the inside of the turn.
    const double r = radii.start;
    const PlanePoint centre{start.x - side * r * std::sin(start.azimuth),
                            start.y + side * r * std::cos(start.azimuth)};
    return ArcElement{centre, r, normalizedAzimuth(start.azimuth - side * std::numbers::pi / 2),
                      length, turnsRight};
  }
  if (std::isinf(radii.start)) {
    return SpiralElement{point, start.azimuth, radii.end * length, length, turnsRight, false};
  }
  if (std::isinf(radii.end)) {
    // An exit transition is placed from its origin at the far end (SpiralElement): walked back
    // from there its frame turns to the other side, and at this end its tangent points back.
    const double a2 = radii.start * length;
    const PlanePoint far = clothoidPoint(length, a2);
    const double frameSide = -side;
    const double originAzimuth = normalizedAzimuth(start.azimuth - std::numbers::pi -
                                                   frameSide * clothoidTangentAngle(length, a2));
    const double c = std::cos(originAzimuth);
    const double s = std::sin(originAzimuth);
    const double yRight = frameSide * far.y;
    const PlanePoint origin{start.x - (far.x * c - yRight * s), start.y - (far.x * s + yRight * c)};
    return SpiralElement{origin, originAzimuth, a2, length, turnsRight, true};
  }
  return IncompleteSpiralElement{point, start.azimuth, radii.start, radii.end, length, turnsRight};
}

bool isIncompleteSpiral(const Element& e) {
  return std::holds_alternative<IncompleteSpiralElement>(e.shape);
}

Turn turnOf(const Element& e) {
  return std::visit(
      [](const auto& shape) {
        if constexpr (requires { shape.turnsRight; }) {
          return shape.turnsRight ? Turn::Right : Turn::Left;
        } else {
          return Turn::None;
        }
      },
      e.shape);
}

char letterOf(const Element& e) {
  switch (e.kind()) {
    case ElementKind::Line:
      return 'Z';
    case ElementKind::Arc:
      return 'Y';
    default:
      return 'H';
  }
}

std::string codeBetween(const Element& before, const Element& after) {
  const Turn turnBefore = turnOf(before);
  const Turn turnAfter = turnOf(after);
  if (turnBefore != Turn::None && turnAfter != Turn::None && turnBefore != turnAfter) return "GQ";
  if ((before.kind() == ElementKind::Arc && isIncompleteSpiral(after)) ||
      (isIncompleteSpiral(before) && after.kind() == ElementKind::Arc)) {
    return "YY";
  }
  return {letterOf(before), letterOf(after)};
}

// The boundary between elements `index` − 1 and `index`, at `point`.
MainPoint boundaryPoint(const std::vector<Element>& elements, std::size_t index,
                        const Pose& point) {
  const Element& before = elements[index - 1];
  const Element& after = elements[index];
  const std::string code = codeBetween(before, after);
  const bool curveEnds = after.kind() == ElementKind::Line && before.kind() != ElementKind::Line;
  const std::size_t named = curveEnds ? index - 1 : index;
  const std::string& name = elements[named].name;
  return {code, after.startChainage, point.x, point.y,
          code + " " + (name.empty() ? std::to_string(named + 1) : name)};
}

}  // namespace

std::variant<ElementLayout, ElementTableError> layOutByElementMethod(
    const ElementTable& table, std::optional<double> startChainage) {
  if (table.rows.empty()) {
    return ElementTableError{ElementProblem::NoRows,     0, "", "", kNaN, kNaN, kNaN,
                             "the table has no elements"};
  }
  if (auto error = checkFirstRow(table, startChainage)) return *error;
  const ElementRow& first = table.rows.front();
  const double tableStart = first.chainage ? *first.chainage : *startChainage;
  ElementLayout layout;
  layout.startChainage = startChainage ? *startChainage : *first.chainage;
  layout.elements.reserve(table.rows.size());
  // Not yet checked to be finite: the first row's own checks come before it is used.
  Pose pose{*first.x, *first.y, normalizedAzimuth(*first.azimuth)};
  double distance = 0;  // m along the road to the row's start
  for (std::size_t row = 0; row < table.rows.size(); ++row) {
    const RowReader reader(table, row);
    if (auto error = reader.checkNumbers()) return *error;
    const auto radii = reader.radii();
    if (const auto* error = std::get_if<ElementTableError>(&radii)) return *error;
    if (auto error = reader.checkTurn(std::get<Radii>(radii))) return *error;
    if (row > 0) {
      if (auto error = reader.checkStart(pose, tableStart, distance)) return *error;
    }
    const ElementRow& data = table.rows[row];
    layout.elements.push_back(
        {layout.startChainage + distance,
         shapeAt(pose, std::get<Radii>(radii), data.length, data.turn == Turn::Right), data.name});
    const bool twoStraights = row > 0 && layout.elements[row - 1].kind() == ElementKind::Line &&
                              layout.elements[row].kind() == ElementKind::Line;
    if (row > 0 && !twoStraights) {
      layout.mainPoints.push_back(boundaryPoint(layout.elements, row, pose));
    }
    pose = layout.elements.back().poseAt(data.length);
    distance += data.length;
    if (!std::isfinite(pose.x) || !std::isfinite(pose.y) || !std::isfinite(distance)) {
      return refusal(ElementProblem::NotANumber, table, row, "",
                     "the element's values are too large to compute with");
    }
  }
  layout.endChainage = layout.startChainage + distance;
  return layout;
}

}  // namespace curvestake::road
