#include "earthwork/refusal.h"

#include "road_text/number_writing.h"

namespace curvestake::earthwork {
namespace {

// The shortest text that reads back as the same number: a refusal shows what was typed.
std::string number(double value) { return road::shortestText(value); }

double valueAt(const EarthworkRefusal& r, std::size_t i) {
  return i < r.values.size() ? r.values[i] : 0.0;
}

std::string metres(const EarthworkRefusal& r, std::size_t i) {
  return number(valueAt(r, i)) + " m";
}

std::string fieldOf(const EarthworkRefusal& r) { return r.field ? fieldName(*r.field) : "value"; }

std::string pairPlace(const EarthworkRefusal& r) {
  const std::string side = r.side == Side::Left ? "left" : "right";
  return "pair " + std::to_string(r.pair.value_or(0) + 1) + " on the " + side;
}

std::string otherRowText(const EarthworkRefusal& r) {
  return "row " + std::to_string(r.otherRow.value_or(0) + 1);
}

}  // namespace

std::string fieldName(TableField field) {
  switch (field) {
    case TableField::Side:
      return "side";
    case TableField::Kind:
      return "kind";
    case TableField::Ratio:
      return "ratio";
    case TableField::Height:
      return "height";
    case TableField::Berm:
      return "berm";
    case TableField::Width:
      return "width";
    case TableField::Depth:
      return "depth";
    case TableField::InnerRatio:
      return "inner slope";
    case TableField::OuterRatio:
      return "outer slope";
    case TableField::Chainage:
      return "chainage";
    case TableField::Offset:
      return "offset";
    case TableField::Elevation:
      return "elevation";
    case TableField::CentreElevation:
      return "centre elevation";
    case TableField::Distance:
      return "distance";
    case TableField::Rise:
      return "rise";
  }
  return "value";
}

std::string refusalText(const EarthworkRefusal& r) {
  switch (r.kind) {
    case RefusalKind::NoRows:
      return "the table has no rows";
    case RefusalKind::UnknownSide:
      return "the side \"" + r.text + "\" is none of left, right, both (左, 右, 两侧)";
    case RefusalKind::UnknownKind:
      return "the kind \"" + r.text + "\" is none of fill, cut, ditch (填, 挖, 边沟)";
    case RefusalKind::MissingValue:
      return "no " + fieldOf(r) + " given; a " + r.text + " row needs one";
    case RefusalKind::NotFinite:
      return "the " + fieldOf(r) + " is not a finite number";
    case RefusalKind::RatioNotPositive:
      return "the ratio 1:" + number(valueAt(r, 0)) + " is not greater than 0";
    case RefusalKind::NegativeRatio:
      return "the " + fieldOf(r) + " 1:" + number(valueAt(r, 0)) + " is negative";
    case RefusalKind::HeightNotPositive:
      return "the height " + metres(r, 0) +
             " is not greater than 0; leave it blank for a slope without limit";
    case RefusalKind::NegativeLength:
      return "the " + fieldOf(r) + " " + metres(r, 0) + " is negative";
    case RefusalKind::DepthNotPositive:
      return "the depth " + metres(r, 0) + " is not greater than 0";
    case RefusalKind::NotForKind:
      return "a " + r.text + " row takes no " + fieldOf(r);
    case RefusalKind::StageAfterUnlimited:
      return "this stage is never reached: the stage of " + otherRowText(r) +
             " before it has no height limit";
    case RefusalKind::BermAfterUnlimited:
      return "a berm after a stage without height limit is never reached; give the stage's "
             "height or leave the berm blank";
    case RefusalKind::SecondDitch:
      return "a second ditch on this side; " + otherRowText(r) + " gives one already";
    case RefusalKind::NoOuterSlope:
      return "the ditch has no outer slope, and its side no cut slope to take it from";
    case RefusalKind::StationsOutOfOrder:
      return "the station does not come after the one above it; stations go in order of "
             "increasing chainage";
    case RefusalKind::OffsetsOutOfOrder:
      return "the offset " + metres(r, 0) + " is not beyond that of the point above it (" +
             metres(r, 1) + "); a station's points go from left to right";
    case RefusalKind::TooFewGroundPoints:
      return "the station has " + number(valueAt(r, 0)) +
             " ground point(s); a ground section needs at least two";
    case RefusalKind::DistanceNotPositive:
      return pairPlace(r) + ": the distance " + metres(r, 0) + " is not greater than 0";
    case RefusalKind::DistancesOutOfOrder:
      return pairPlace(r) + ": the distance " + metres(r, 0) +
             " from the centre stake is not beyond that of the pair before it (" + metres(r, 1) +
             ")";
    case RefusalKind::NoCentreElevation:
      return "no ground elevation at the centre stake; the book's heights start from it";
  }
  return "refused";
}

std::string refusalMessage(const EarthworkRefusal& r) {
  const std::string table = r.table == Table::SideSlopes ? "side slope"
                            : r.table == Table::Ground   ? "ground"
                                                         : "cross-section book";
  if (r.kind == RefusalKind::NoRows) return "the " + table + " table has no rows";
  std::string place = table + (r.table == Table::Book ? " station " : " row ");
  place += std::to_string(r.row + 1);
  if (r.field) place += ", " + fieldName(*r.field);
  return place + ": " + refusalText(r);
}

}  // namespace curvestake::earthwork
