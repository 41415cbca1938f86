#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "cross_section/section_refusal.h"
#include "cross_section/section_template.h"
#include "cross_section/section_words.h"
#include "cross_section/superelevation.h"

// The road's cross-section at any chainage: the template's parts with the slopes and widths the
// superelevation table gives them, turned about the rotation axis, set on the profile's height.
// Offsets in m, NEGATIVE to the LEFT of the direction of increasing chainage; heights in m;
// slopes in per cent, negative falling away from the centre line.
//
// The rules, at each chainage:
// - A rotating part takes its side's slope from the table. A part that does not rotate keeps its
//   own slope, except an outer one (beyond the last rotating part of its side: an earth
//   shoulder) on a side whose rotating slope falls away more steeply, which takes that slope
//   (the inner earth shoulder of a superelevated curve). An inner one (a median, or a strip
//   between rotating parts) always keeps its own.
// - The widening part of each side is wider by the table's widening; the parts beyond it move
//   out by as much.
// - Without a table every part keeps its own slope and width: the normal section.
//
// Which point keeps which height. The normal section is the template as written: every part at
// its own width (no widening) and its own slope, the centre line at the profile's height.
// - Centre: the centre line keeps the profile's height. With a median that does not rotate
//   this is the rotation about the median's edges of divided roads: the median keeps its shape
//   and each carriageway turns about its inner edge.
// - InnerEdge (绕内边线旋转, the usual one for two-lane roads): the inner side is the side whose
//   rotating slope is the lower (superelevation.h's lowerSideAt). The outer edge of its
//   rotating parts BEFORE widening — the point at the sum of their template widths (and of any
//   part inside them) from the centre line — keeps the height it has in the normal section, and
//   the centre line follows from the inner side's current slopes: on a superelevated curve it
//   rises by W·(ih − iG) for a lane of width W turned from the crown −iG to −ih; the widening
//   lies beyond the fixed point and drops with the slope. While the table keeps the inner side
//   at its template slope (the textbooks' first stage, the outer side turning alone about the
//   centre line) the centre line keeps the profile's height.
// - OuterEdge (绕外边线旋转): likewise with the outer side (the higher slope) — its rotating
//   parts' outer edge keeps its normal height, and the centre line drops.
// A side without rotating parts has its fixed point at the centre line, which then keeps the
// profile's height; so does a table whose slopes never differ.
namespace curvestake::road {

struct CrossSectionDesign {
  SectionTemplate sectionTemplate;
  Superelevation superelevation;  // no rows: the normal section along the whole road
  RotationAxis axis = RotationAxis::Centre;
  double layerDepth = 0;  // m ≥ 0: every height this much lower, for a pavement layer (路面挂线)
};

// Refused: widening (> 0) in the table on a side where no part widens, naming the first such
// row and column; a layer depth that is no finite number or < 0.
std::variant<CrossSectionDesign, SectionRefusal> makeCrossSectionDesign(
    SectionTemplate sectionTemplate, Superelevation superelevation, RotationAxis axis,
    double layerDepth /*m*/);

// A part as it lies at one chainage. Section::parts[i] runs from points[i] to points[i + 1].
struct SectionPart {
  SectionSide side;   // Left or Right
  std::size_t index;  // into the template's parts of its side, from the centre line outward
  std::string code;
  double width;         // m, widening included
  double widening;      // m, the table's widening when this is its side's widening part, else 0
  double slopePercent;  // %, the slope it has here, negative falling away from the centre line
};

// A break point of the section: the centre line or the outer edge of a part.
struct SectionPoint {
  SectionSide side;  // Centre for the centre line
  std::string code;  // the part whose outer edge it is; empty for the centre line
  double offset;     // m, negative left
  double z;          // m, the layer depth taken off
};

struct Section {
  double chainage;    // m, continuous
  double profileZ;    // m, the profile's height given
  double centreZ;     // m, the centre line's design height: moved by an edge rotation, less the
                      // layer depth
  double axisOffset;  // m, negative left: the point that keeps its height; 0 for the centre line
  std::vector<SectionPart> parts;    // from the left edge to the right edge
  std::vector<SectionPoint> points;  // from the left edge to the right edge, centre line included
};

// The section at `chainage` (m, continuous) where the profile's centre-line height is
// `profileZ` (m; NaN gives NaN heights).
Section sectionAt(const CrossSectionDesign& design, double chainage, double profileZ);

// The same into `section`, whose lists keep their storage: for a caller that asks for a section
// at each of many points and needs one at a time.
void sectionAt(const CrossSectionDesign& design, double chainage, double profileZ,
               Section& section);

// The design height (m) at `offset` (m, negative left): on the part the offset lies on, from its
// edge nearer the centre line; beyond an edge the last part's slope continues, and on a side
// without parts the other side's first part continues across the centre line.
double heightAt(const Section& section, double offset);

struct PartAtOffset {
  std::size_t part;  // into Section::parts
  bool beyondEdge;   // the offset lies outside the section, on this part's continuation
};

// The part `offset` (m, negative left) lies on, for a section with at least one part (every
// template has one). A break point belongs to the part inside it; the centre line to the first
// part on the right (on the left when the right has none).
PartAtOffset partAt(const Section& section, double offset);

}  // namespace curvestake::road
