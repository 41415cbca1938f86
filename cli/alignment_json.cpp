#include "cli/alignment_json.h"

#include <cmath>
#include <string>

#include "alignment/chainage_text.h"
#include "alignment/segments.h"
#include "cli/alignment_names.h"
#include "cli/alignment_text.h"

namespace curvestake::cli {

namespace {

constexpr std::size_t kPieceBytes = 1 << 16;

// Appends `"key":value` pairs; the caller writes the braces and the first key's comma rule.
class JsonObject {
 public:
  explicit JsonObject(std::string& out) : out_(out) { out_ += '{'; }
  ~JsonObject() { out_ += '}'; }
  JsonObject(const JsonObject&) = delete;
  JsonObject& operator=(const JsonObject&) = delete;

  std::string& key(std::string_view name) {
    if (!first_) out_ += ',';
    first_ = false;
    appendJsonString(out_, name);
    out_ += ':';
    return out_;
  }
  // JSON has no NaN or infinity; the engine gives neither for the finite inputs it accepts,
  // and a null is better than a file no reader takes should one ever slip through.
  void number(std::string_view name, double value) {
    std::string& out = key(name);
    if (std::isfinite(value)) {
      appendShortest(out, value);
    } else {
      out += "null";
    }
  }
  void text(std::string_view name, std::string_view value) { appendJsonString(key(name), value); }

 private:
  std::string& out_;
  bool first_ = true;
};

void appendElement(std::string& out, const road::CurveElements& curve,
                   const road::Stationing& stationing) {
  JsonObject object(out);
  object.text("name", curve.name);
  object.text("turn", turnName(curve.turn));
  object.number("deflection", curve.deflection);
  object.number("radius", curve.radius);
  object.number("ls_in", curve.lsIn);
  object.number("ls_out", curve.lsOut);
  object.number("t_in", curve.tIn);
  object.number("t_out", curve.tOut);
  object.number("curve_length", curve.curveLength);
  object.number("external", curve.external);
  object.number("difference", curve.difference);
  JsonObject points(object.key("points"));
  for (const road::MainPoint& point : curve.mainPoints) {
    JsonObject coordinates(points.key(point.code));
    coordinates.number("chainage", road::stationAt(stationing, point.chainage).chainage);
    coordinates.number("x", point.x);
    coordinates.number("y", point.y);
  }
}

void appendPose(JsonObject& parent, std::string_view name, const road::Pose& pose) {
  JsonObject object(parent.key(name));
  object.number("x", pose.x);
  object.number("y", pose.y);
  object.number("azimuth", pose.azimuth);
}

void appendSegment(std::string& out, const road::Segment& segment,
                   const road::Stationing& stationing) {
  JsonObject object(out);
  object.text("kind", elementKindName(segment.kind));
  object.text("name", segment.name);
  object.number("start_chainage", road::stationAt(stationing, segment.startChainage).chainage);
  object.number("length", segment.length);
  // An infinite radius (a straight end) is null, as JSON has no infinity.
  object.number("radius_start", segment.radiusStart);
  object.number("radius_end", segment.radiusEnd);
  if (segment.turn == road::Turn::None) {
    object.key("turn") += "null";
  } else {
    object.text("turn", turnName(segment.turn));
  }
  appendPose(object, "start", segment.start);
  appendPose(object, "end", segment.end);
}

void appendStakeKeys(JsonObject& object, const road::Stake& stake) {
  object.text("name", stake.name);
  object.number("chainage", stake.chainage);
  object.number("x", stake.x);
  object.number("y", stake.y);
  object.number("azimuth", stake.azimuth);
  object.number("left_x", stake.leftX);
  object.number("left_y", stake.leftY);
  object.number("right_x", stake.rightX);
  object.number("right_y", stake.rightY);
  object.text("element", elementKindName(stake.element));
}

void appendHeights(JsonObject& object, const road::StakeElevations& heights, double distance) {
  object.number("z", heights.z);
  object.number("left_z", heights.leftZ);
  object.number("right_z", heights.rightZ);
  object.number("distance", distance);
}

void appendSpot(JsonObject& parent, std::string_view name, const road::ProfileSpot& spot,
                const road::Stationing& stationing) {
  JsonObject object(parent.key(name));
  object.number("chainage", road::stationAt(stationing, spot.chainage).chainage);
  object.number("elevation", spot.elevation);
}

void appendCurve(std::string& out, const road::VerticalCurve& curve,
                 const road::Stationing& stationing) {
  JsonObject object(out);
  object.number("chainage", road::stationAt(stationing, curve.pvi.chainage).chainage);
  object.number("elevation", curve.pvi.elevation);
  object.number("grade_in", curve.gradeIn);
  object.number("grade_out", curve.gradeOut);
  object.number("omega", curve.omega);
  object.number("radius", curve.radius);
  object.number("length", curve.length);
  object.number("tangent", curve.tangent);
  object.number("external", curve.external);
  if (curve.shape == road::CurveShape::None) {
    object.key("shape") += "null";
  } else {
    object.text("shape", curve.shape == road::CurveShape::Convex ? "convex" : "concave");
  }
  appendSpot(object, "start", curve.start, stationing);
  appendSpot(object, "end", curve.end, stationing);
  if (curve.extreme) {
    appendSpot(object, "extreme", *curve.extreme, stationing);
  } else {
    object.key("extreme") += "null";
  }
}

void appendAnswer(std::string& out, const road::MeasuredPoint& point,
                  const roadjob::PlacedPoint& answer) {
  JsonObject object(out);
  object.number("x", point.x);
  object.number("y", point.y);
  object.number("chainage", answer.chainage);
  object.number("offset", answer.location.offset);
  object.text("status", locateStatusName(answer.location.status));
  object.number("z_design", answer.designZ);
  object.number("cut_fill", answer.cutFill);
}

// Writes `count` items as a JSON array's body, flushing the text to `write` as it grows.
template <typename AppendItem>
void appendArray(std::string& out, std::size_t count, AppendItem appendItem, const Writer& write) {
  out += '[';
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) out += ',';
    appendItem(i);
    if (out.size() >= kPieceBytes) {
      write(out);
      out.clear();
    }
  }
  out += ']';
}

}  // namespace

void writeAlignmentJson(const roadjob::StakedRoad& staked,
                        std::span<const road::MeasuredPoint> points,
                        std::span<const roadjob::PlacedPoint> answers, const Writer& write) {
  const road::Alignment& alignment = staked.road.alignment;
  const road::Stationing& stationing = staked.road.stationing;
  const double start = alignment.startChainage();
  std::string out;
  {
    JsonObject object(out);
    object.number("start_chainage", start);
    object.number("end_chainage", road::stationAt(stationing, alignment.endChainage()).chainage);
    const auto& curves = alignment.curves();
    appendArray(
        object.key("elements"), curves.size(),
        [&](std::size_t i) { appendElement(out, curves[i], stationing); }, write);
    const std::vector<road::Segment> segments = road::segmentsOf(alignment);
    appendArray(
        object.key("segments"), segments.size(),
        [&](std::size_t i) { appendSegment(out, segments[i], stationing); }, write);
    appendArray(
        object.key("stakes"), staked.stakes.size(),
        [&](std::size_t i) {
          JsonObject stake(out);
          appendStakeKeys(stake, staked.stakes[i]);
          appendHeights(stake, staked.elevations[i], staked.continuous[i] - start);
        },
        write);
    appendArray(
        object.key("inverse"), answers.size(),
        [&](std::size_t i) { appendAnswer(out, points[i], answers[i]); }, write);
    if (staked.road.profile) {
      const auto& vertical = staked.road.profile->curves;
      appendArray(
          object.key("profile"), vertical.size(),
          [&](std::size_t i) { appendCurve(out, vertical[i], stationing); }, write);
    } else {
      object.key("profile") += "null";
    }
    appendArray(
        object.key("chain_breaks"), stationing.breaks.size(),
        [&](std::size_t i) {
          const road::PlacedBreak& b = stationing.breaks[i];
          JsonObject item(out);
          item.number("back", b.back);
          item.number("ahead", b.ahead);
          item.number("distance", b.continuous - start);
        },
        write);
  }
  out += '\n';
  write(out);
}

}  // namespace curvestake::cli
