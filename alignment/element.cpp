#include "alignment/element.h"

namespace curvestake::road {

Pose LineElement::poseAt(double) const { return {start.x, start.y, azimuth}; }
std::optional<double> LineElement::footOf(PlanePoint) const { return std::nullopt; }
Pose ArcElement::poseAt(double) const { return {centre.x, centre.y, 0}; }
std::optional<double> ArcElement::footOf(PlanePoint) const { return std::nullopt; }
Pose SpiralElement::poseAt(double) const { return {origin.x, origin.y, originAzimuth}; }
std::optional<double> SpiralElement::footOf(PlanePoint) const { return std::nullopt; }
ElementKind Element::kind() const { return static_cast<ElementKind>(shape.index()); }
double Element::length() const {
  return std::visit([](const auto& e) { return e.length; }, shape);
}
Pose Element::poseAt(double s) const {
  return std::visit([s](const auto& e) { return e.poseAt(s); }, shape);
}
std::optional<double> Element::footOf(PlanePoint point) const {
  return std::visit([point](const auto& e) { return e.footOf(point); }, shape);
}
double Element::nearestLocal(PlanePoint) const { return 0; }

}  // namespace curvestake::road
