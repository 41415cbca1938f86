#include "cross_section/cross_section.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

namespace curvestake::road {

using section_detail::cellRefusal;
using section_detail::numberText;

namespace {

constexpr double kPercent = 100;

bool hasWideningPart(const std::vector<TemplatePart>& parts) {
  return std::any_of(parts.begin(), parts.end(), [](const TemplatePart& p) { return p.widens; });
}

// How one side's parts lie at a chainage, worked out part by part when asked, so that a section
// is made without lists of its own.
struct SideNow {
  const std::vector<TemplatePart>* parts;
  std::optional<double> tableSlope;  // none without a table
  std::optional<std::size_t> lastRotating;
  double widening = 0;  // m, added to the widening part

  double width(std::size_t k) const {  // m, widening included
    const TemplatePart& part = (*parts)[k];
    return part.widens ? part.width + widening : part.width;
  }
  double slope(std::size_t k) const {  // %
    const TemplatePart& part = (*parts)[k];
    if (!tableSlope) return part.slopePercent;
    if (part.rotates) return *tableSlope;
    if (lastRotating && k > *lastRotating) {
      return std::min(part.slopePercent, *tableSlope);  // the steeper fall
    }
    return part.slopePercent;
  }
};

std::optional<std::size_t> lastRotatingPart(const std::vector<TemplatePart>& parts) {
  for (std::size_t k = parts.size(); k-- > 0;) {
    if (parts[k].rotates) return k;
  }
  return std::nullopt;
}

SideNow sideNow(const std::vector<TemplatePart>& parts, std::optional<double> tableSlope,
                double widening) {
  return {&parts, tableSlope, lastRotatingPart(parts), tableSlope ? widening : 0};
}

// The fixed point of an edge rotation on one side: the outer edge of the side's rotating parts
// before widening. Its rise above the centre line in the normal section and as the side lies now
// are summed in the same order, so that a side lying as in the normal section gives the same
// bits twice and the centre line its profile height exactly.
struct FixedPoint {
  double distance;    // m from the centre line
  double normalRise;  // m
  double rise;        // m
};

FixedPoint fixedPoint(const SideNow& side) {
  FixedPoint rise{0, 0, 0};
  if (!side.lastRotating) return rise;
  const auto& parts = *side.parts;
  double widened = 0;  // m, widening inside the fixed point
  for (std::size_t k = 0; k <= *side.lastRotating; ++k) {
    rise.distance += parts[k].width;
    rise.normalRise += parts[k].width * parts[k].slopePercent / kPercent;
    rise.rise += side.width(k) * side.slope(k) / kPercent;
    if (parts[k].widens) widened = side.widening;
  }
  // The fixed point lies the widening back from the widened outer edge.
  for (std::size_t k = *side.lastRotating + 1; k-- > 0 && widened > 0;) {
    const double back = std::min(widened, side.width(k));
    rise.rise -= back * side.slope(k) / kPercent;
    widened -= back;
  }
  return rise;
}

struct Axis {
  double offset;   // m, negative left
  double centreZ;  // m
};

Axis rotationAxis(const CrossSectionDesign& design, const SideNow& left, const SideNow& right,
                  double chainage, double profileZ) {
  if (design.axis == RotationAxis::Centre) return {0, profileZ};
  const std::optional<SectionSide> lower = lowerSideAt(design.superelevation, chainage);
  if (!lower) return {0, profileZ};
  const bool leftFixed = (design.axis == RotationAxis::InnerEdge) == (*lower == SectionSide::Left);
  const FixedPoint fixed = fixedPoint(leftFixed ? left : right);
  return {leftFixed ? -fixed.distance : fixed.distance, profileZ + fixed.normalRise - fixed.rise};
}

}  // namespace

std::variant<CrossSectionDesign, SectionRefusal> makeCrossSectionDesign(
    SectionTemplate sectionTemplate, Superelevation superelevation, RotationAxis axis,
    double layerDepth) {
  const bool widensLeft = hasWideningPart(sectionTemplate.left);
  const bool widensRight = hasWideningPart(sectionTemplate.right);
  for (std::size_t i = 0; i < superelevation.rows.size(); ++i) {
    const SuperelevationRow& row = superelevation.rows[i];
    for (const auto& [widening, widens, column, side] :
         {std::tuple{row.leftWidening, widensLeft, SectionColumn::LeftWidening, "left"},
          std::tuple{row.rightWidening, widensRight, SectionColumn::RightWidening, "right"}}) {
      if (widening > 0 && !widens) {
        return cellRefusal(SectionRefusalKind::WideningWithoutPart, SectionTable::Superelevation, i,
                           row.sourceRow, column, numberText(widening),
                           numberText(widening) + " m, but no part on the " + side + " widens");
      }
    }
  }
  if (!std::isfinite(layerDepth)) {
    return SectionRefusal{
        SectionRefusalKind::NotANumber, SectionTable::LayerDepth,         0, SectionColumn::None,
        numberText(layerDepth),         "the layer depth is not a number"};
  }
  if (layerDepth < 0) {
    const std::string depth = numberText(layerDepth);
    return SectionRefusal{
        SectionRefusalKind::NegativeLayerDepth,
        SectionTable::LayerDepth,
        0,
        SectionColumn::None,
        depth,
        "the layer depth " + depth + " m is negative; a layer lies 0 m or more below the surface"};
  }
  return CrossSectionDesign{std::move(sectionTemplate), std::move(superelevation), axis,
                            layerDepth};
}

Section sectionAt(const CrossSectionDesign& design, double chainage, double profileZ) {
  Section section;
  sectionAt(design, chainage, profileZ, section);
  return section;
}

void sectionAt(const CrossSectionDesign& design, double chainage, double profileZ,
               Section& section) {
  const SectionTemplate& shape = design.sectionTemplate;
  std::optional<SuperelevationState> table;
  if (!design.superelevation.rows.empty()) {
    table = superelevationAt(design.superelevation, chainage);
  }
  const SideNow left = sideNow(shape.left, table ? std::optional(table->leftPercent) : std::nullopt,
                               table ? table->leftWidening : 0);
  const SideNow right =
      sideNow(shape.right, table ? std::optional(table->rightPercent) : std::nullopt,
              table ? table->rightWidening : 0);

  const Axis axis = rotationAxis(design, left, right, chainage, profileZ);
  section.chainage = chainage;
  section.profileZ = profileZ;
  section.centreZ = axis.centreZ - design.layerDepth;
  section.axisOffset = axis.offset;
  const std::size_t count = shape.left.size() + shape.right.size();
  section.parts.resize(count);
  section.points.resize(count + 1);
  SectionPoint& centre = section.points[shape.left.size()];
  centre.side = SectionSide::Centre;
  centre.code.clear();
  centre.offset = 0;
  centre.z = section.centreZ;
  // Outward from the centre line on each side: left parts fill the slots before the centre
  // point, right parts those after it. Each slot is written field by field, so that a section
  // filled again keeps its codes' storage.
  for (const auto& [side, sign] : {std::pair{&left, -1.0}, std::pair{&right, 1.0}}) {
    const auto& parts = *side->parts;
    const SectionSide which = sign < 0 ? SectionSide::Left : SectionSide::Right;
    double offset = 0;
    double z = section.centreZ;
    for (std::size_t k = 0; k < parts.size(); ++k) {
      const double width = side->width(k);
      const double slope = side->slope(k);
      offset += sign * width;
      z += width * slope / kPercent;
      const std::size_t part = sign < 0 ? shape.left.size() - 1 - k : shape.left.size() + k;
      const std::size_t point = sign < 0 ? part : part + 1;
      SectionPart& p = section.parts[part];
      p.side = which;
      p.index = k;
      p.code.assign(parts[k].code);
      p.width = width;
      p.widening = parts[k].widens ? side->widening : 0;
      p.slopePercent = slope;
      SectionPoint& q = section.points[point];
      q.side = which;
      q.code.assign(parts[k].code);
      q.offset = offset;
      q.z = z;
    }
  }
}

PartAtOffset partAt(const Section& section, double offset) {
  const auto& points = section.points;
  const std::size_t last = section.parts.size() - 1;
  if (std::isnan(offset)) return {0, false};
  if (offset < points.front().offset) return {0, true};
  if (offset > points.back().offset) return {last, true};
  // The first point at or beyond the offset on the right; on the left the last one at or
  // before it, so that a break point goes with the part inside it.
  std::size_t centre = 0;
  while (points[centre].side != SectionSide::Centre) ++centre;
  if (offset < 0 || (offset == 0 && centre == points.size() - 1)) {
    std::size_t i = centre;
    while (i > 0 && points[i - 1].offset > offset) --i;
    return {i == 0 ? 0 : i - 1, false};
  }
  std::size_t i = centre + 1;
  while (i < points.size() - 1 && points[i].offset < offset) ++i;
  return {i - 1, false};
}

double heightAt(const Section& section, double offset) {
  if (section.parts.empty()) return section.centreZ;
  const PartAtOffset at = partAt(section, offset);
  const SectionPart& part = section.parts[at.part];
  const bool left = part.side == SectionSide::Left;
  // The part's edge nearer the centre line.
  const SectionPoint& inner = section.points[left ? at.part + 1 : at.part];
  const SectionPoint& outer = section.points[left ? at.part : at.part + 1];
  if (offset == outer.offset) return outer.z;
  const double distance = left ? -(offset - inner.offset) : offset - inner.offset;
  return inner.z + distance * part.slopePercent / kPercent;
}

}  // namespace curvestake::road
