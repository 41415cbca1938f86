#include "cli/alignment_json.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "alignment/segments.h"
#include "cli/alignment_names.h"
#include "cli/alignment_text.h"
#include "cli/ordered_blocks.h"
#include "cross_section/section_words.h"
#include "road_text/chainage_text.h"
#include "road_text/number_writing.h"

namespace curvestake::cli {

namespace {

constexpr std::size_t kPieceBytes = 1 << 16;

// JSON has no NaN or infinity; the engine gives neither for the finite inputs it accepts,
// and a null is better than a file no reader takes should one ever slip through.
void appendNumber(std::string& out, double value) {
  if (std::isfinite(value)) {
    appendShortest(out, value);
  } else {
    out += "null";
  }
}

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
  void number(std::string_view name, double value) { appendNumber(key(name), value); }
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

// An inverse answer as a JsonObject of these keys writes it, put together in a buffer and
// appended once: for a day's points, each a few short pieces, the appends cost more than the
// numbers.
class AnswerText {
 public:
  AnswerText& text(std::string_view piece) {
    std::memcpy(end_, piece.data(), piece.size());
    end_ += piece.size();
    return *this;
  }
  // As appendNumber writes it.
  AnswerText& number(double value) {
    if (!std::isfinite(value)) return text("null");
    end_ = road::writeShortest(end_, value);
    return *this;
  }
  std::string_view view() const {
    return {buffer_.data(), static_cast<std::size_t>(end_ - buffer_.data())};
  }

 private:
  // Seven numbers of at most kLongestShortest characters, the keys and the longest status.
  std::array<char, 512> buffer_;
  char* end_ = buffer_.data();
};

void appendAnswer(std::string& out, const road::MeasuredPoint& point,
                  const roadjob::PlacedPoint& answer) {
  AnswerText text;
  // The status names need no escaping.
  text.text("{\"x\":").number(point.x).text(",\"y\":").number(point.y);
  text.text(",\"chainage\":").number(answer.chainage);
  text.text(",\"offset\":").number(answer.location.offset);
  text.text(",\"status\":\"").text(locateStatusName(answer.location.status)).text("\"");
  text.text(",\"z_design\":").number(answer.designZ);
  text.text(",\"cut_fill\":").number(answer.cutFill);
  out += text.view();
  if (answer.part) {
    out += ",\"part\":";
    JsonObject part(out);
    part.text("side", road::sideWord(answer.part->side));
    part.text("code", answer.part->code);
    part.key("beyond_edge") += answer.part->beyondEdge ? "true" : "false";
  }
  out += '}';
}

// A day's points are placed and written in blocks of this many, made on two threads where the
// machine has a second core, each block with its own placer and text. A block's text is the
// same whichever thread makes it, so the output is too. Blocks of some 200 KB keep the texts in
// flight below a megabyte: memory a process touches for the first time is what a virtual
// machine charges most for.
constexpr std::size_t kAnswerBlock = 1024;

// The answers of points[first, last), each after a comma but the very first.
void appendAnswerBlock(std::string& out, const roadjob::BuiltRoad& road,
                       std::span<const road::MeasuredPoint> points, std::size_t first,
                       std::size_t last) {
  roadjob::PointPlacer placer(road);
  // Room for a plain answer each (about 170 characters), so that a block's text is not copied as
  // it grows.
  out.reserve(out.size() + (last - first) * 192);
  for (std::size_t i = first; i < last; ++i) {
    if (i > 0) out += ',';
    appendAnswer(out, points[i], placer.place(points[i]));
  }
}

// The inverse answers as a JSON array, handed to `write` block by block.
void appendAnswers(std::string& out, const roadjob::BuiltRoad& road,
                   std::span<const road::MeasuredPoint> points, const Writer& write) {
  out += '[';
  if (!points.empty()) {
    write(out);
    out.clear();
    writeBlocksInOrder((points.size() + kAnswerBlock - 1) / kAnswerBlock,
                       [&](std::size_t block, std::string& text) {
                         const std::size_t first = block * kAnswerBlock;
                         appendAnswerBlock(text, road, points, first,
                                           std::min(first + kAnswerBlock, points.size()));
                       },
                       write);
  }
  out += ']';
}

constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();

const char* kindName(earthwork::SlopeKind kind) {
  return kind == earthwork::SlopeKind::Cut ? "cut" : "fill";
}

// The template's break points at a stake, from the left edge to the right edge.
void appendSection(JsonObject& stake, const roadjob::StakeSection& at) {
  std::string& out = stake.key("section");
  out += '[';
  for (std::size_t k = 0; k < at.section.points.size(); ++k) {
    if (k > 0) out += ',';
    const road::SectionPoint& point = at.section.points[k];
    JsonObject item(out);
    item.text("side", road::sideWord(point.side));
    item.text("code", point.code);
    item.number("offset", point.offset);
    item.number("x", at.plan[k].x);
    item.number("y", at.plan[k].y);
    item.number("z", point.z);
  }
  out += ']';
}

void appendCatch(JsonObject& parent, std::string_view side, const roadjob::CatchAnswer& answer) {
  if (answer.miss != earthwork::CatchMiss::None || !answer.kind) {
    parent.key(side) += "null";
    return;
  }
  JsonObject item(parent.key(side));
  item.text("kind", kindName(*answer.kind));
  item.number("offset", answer.offset);
  item.number("z", answer.z);
  item.number("x", answer.x);
  item.number("y", answer.y);
}

// A surveyed station's catch points and areas.
void appendStation(JsonObject& stake, const roadjob::SurveyedStation& station) {
  {
    JsonObject catches(stake.key("catch"));
    appendCatch(catches, "left", station.left);
    appendCatch(catches, "right", station.right);
  }
  if (station.areas) {
    JsonObject areas(stake.key("areas"));
    areas.number("cut", station.areas->cut);
    areas.number("fill", station.areas->fill);
  } else {
    stake.key("areas") += "null";
  }
}

void appendEarthworkRow(std::string& out, const roadjob::EarthworkRow& row) {
  JsonObject item(out);
  item.number("from", row.from);
  item.number("to", row.to);
  item.number("length", row.length);
  if (row.volume) {
    item.number("cut_volume", row.volume->cut);
    item.number("fill_volume", row.volume->fill);
  } else {
    item.key("cut_volume") += "null";
    item.key("fill_volume") += "null";
  }
  item.number("cut_total", row.total.cut);
  item.number("fill_total", row.total.fill);
  item.key("total_complete") += row.totalComplete ? "true" : "false";
}

void appendSlopeStake(std::string& out, const roadjob::SlopeStakeAnswer& answer) {
  JsonObject item(out);
  item.number("x", answer.point.x);
  item.number("y", answer.point.y);
  item.number("z", answer.point.z.value_or(0));
  item.number("chainage", answer.chainage);
  item.number("offset", answer.location.offset);
  if (!answer.stake) {
    for (const char* key : {"side", "kind", "hinge_offset", "hinge_z", "catch_offset", "move"}) {
      item.key(key) += "null";
    }
    return;
  }
  const earthwork::SlopeStake& stake = *answer.stake;
  item.text("side", stake.side == earthwork::Side::Left ? "left" : "right");
  item.text("kind", kindName(stake.kind));
  item.number("hinge_offset", stake.hinge.offset);
  item.number("hinge_z", stake.hinge.z);
  item.number("catch_offset", stake.catchDistance.value_or(kNoNumber));
  item.number("move", stake.move.value_or(kNoNumber));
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
                        std::span<const road::MeasuredPoint> points, const Writer& write) {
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
          if (staked.road.templateGiven) appendSection(stake, roadjob::stakeSection(staked, i));
          if (const auto station = roadjob::stationOfStake(staked, i)) {
            appendStation(stake, staked.stations[*station]);
          }
        },
        write);
    appendAnswers(object.key("inverse"), staked.road, points, write);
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
    if (!staked.road.ground.empty()) {
      appendArray(
          object.key("earthwork"), staked.earthwork.size(),
          [&](std::size_t i) { appendEarthworkRow(out, staked.earthwork[i]); }, write);
    }
    if (!staked.slopeStakes.empty()) {
      appendArray(
          object.key("slope_stakes"), staked.slopeStakes.size(),
          [&](std::size_t i) { appendSlopeStake(out, staked.slopeStakes[i]); }, write);
    }
  }
  out += '\n';
  write(out);
}

}  // namespace curvestake::cli
