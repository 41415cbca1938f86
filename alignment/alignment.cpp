#include "alignment/alignment.h"

namespace curvestake::road {

std::variant<Alignment, BuildError> Alignment::build(const DesignTable&, double) {
  return BuildError{0, "", "", "not built yet"};
}
double Alignment::startChainage() const { return startChainage_; }
double Alignment::endChainage() const { return endChainage_; }
const std::vector<CurveElements>& Alignment::curves() const { return curves_; }
std::span<const Element> Alignment::elements() const { return elements_; }
Pose Alignment::poseAt(double) const { return startPose_; }
PlanePoint Alignment::pointAt(double, double) const { return {0, 0}; }
ElementKind Alignment::kindAt(double) const { return ElementKind::Line; }
Location Alignment::locate(double, double) const { return {0, 0, LocateStatus::On}; }

}  // namespace curvestake::road
