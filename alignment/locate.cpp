#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "alignment/alignment.h"
#include "alignment/plane_box.h"

// The inverse: from a point to the chainage and offset of its nearest foot on the centre line.
// The elements, already in chainage order and so in spatial runs, sit in a tree of bounding
// boxes over contiguous runs; a query descends nearer boxes first and skips every box farther
// than the best foot found, so a point costs a few feet instead of one per element.
namespace curvestake::road {

namespace {

// A foot this little (m) beyond an end is that end: the rounding of coordinates in the
// millions, not a position before the start or past the end.
constexpr double kEndTolerance = 1e-9;

// A leaf holds this many elements, each tested against its own box before its foot is sought.
constexpr std::size_t kElementsPerLeaf = 2;

// Curved elements are boxed by this many chords, each widened by the sagitta bound κh²/8.
constexpr int kBoxChords = 16;

// Widening of every box (m) for the rounding of the coordinates it was computed from.
constexpr double kBoxSlack = 1e-6;

PlaneBox boxOf(const Element& element) {
  PlaneBox box;
  const double length = element.length();
  const int chords = element.kind() == ElementKind::Line ? 1 : kBoxChords;
  for (int i = 0; i <= chords; ++i) {
    const Pose p = element.poseAt(i == chords ? length : length * i / chords);
    box.add(p.x, p.y);
  }
  const double chord = length / chords;
  box.widen(element.sharpestCurvature() * chord * chord / 8 + kBoxSlack);
  return box;
}

double squaredDistanceToBox(double x, double y, double minX, double minY, double maxX,
                            double maxY) {
  const double dx = x < minX ? minX - x : x > maxX ? x - maxX : 0.0;
  const double dy = y < minY ? minY - y : y > maxY ? y - maxY : 0.0;
  return dx * dx + dy * dy;
}

}  // namespace

void Alignment::buildIndex() {
  std::vector<PlaneBox> boxes;
  boxes.reserve(elements_.size());
  elementBoxes_.clear();
  lineDirections_.clear();
  for (const Element& element : elements_) {
    boxes.push_back(boxOf(element));
    const PlaneBox& b = boxes.back();
    elementBoxes_.push_back({b.minX, b.minY, b.maxX, b.maxY});
    const auto* line = std::get_if<LineElement>(&element.shape);
    lineDirections_.push_back(line ? Direction{std::cos(line->azimuth), std::sin(line->azimuth)}
                                   : Direction{});
  }
  startDirection_ = {std::cos(startPose_.azimuth), std::sin(startPose_.azimuth)};
  endDirection_ = {std::cos(endPose_.azimuth), std::sin(endPose_.azimuth)};
  index_.clear();
  index_.reserve(2 * elements_.size() / kElementsPerLeaf + 2);
  // Depth first, the root at 0; a node's children are added after it.
  auto addNode = [&](auto& self, std::size_t first, std::size_t last) -> std::size_t {
    const std::size_t node = index_.size();
    PlaneBox box;
    for (std::size_t i = first; i < last; ++i) {
      box.add(boxes[i].minX, boxes[i].minY);
      box.add(boxes[i].maxX, boxes[i].maxY);
    }
    index_.push_back({box.minX, box.minY, box.maxX, box.maxY, first, last, 0, 0});
    if (last - first > kElementsPerLeaf) {
      const std::size_t middle = first + (last - first) / 2;
      const std::size_t left = self(self, first, middle);
      const std::size_t right = self(self, middle, last);
      index_[node].left = left;
      index_[node].right = right;
    }
    return node;
  };
  addNode(addNode, 0, elements_.size());
}

namespace {

constexpr std::size_t kNoElement = std::numeric_limits<std::size_t>::max();

struct Candidate {
  double squaredDistance = std::numeric_limits<double>::infinity();
  double chainage = 0;
  LocateStatus status = LocateStatus::On;
  std::size_t element = kNoElement;  // on an element: which, with the foot's s and pose there
  double s = 0;
  Pose pose{0, 0, 0};
};

bool sameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The foot on the tangent extended back from the start (direction −1) or on from the end (+1),
// when it lies there; `cos` and `sin` are those of the end's azimuth.
void tryExtension(const Pose& end, double cos, double sin, double endChainage, double direction,
                  PlanePoint point, LocateStatus status, Candidate& best) {
  const double dx = point.x - end.x;
  const double dy = point.y - end.y;
  const double along = dx * cos + dy * sin;
  if (!(along * direction > kEndTolerance)) return;
  const double across = -dx * sin + dy * cos;
  const double d = across * across;
  if (d <= best.squaredDistance) best = {d, endChainage + along, status};
}

}  // namespace

Location Alignment::locate(double x, double y) const {
  if (!std::isfinite(x) || !std::isfinite(y)) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return {nan, nan, LocateStatus::On};
  }
  const PlanePoint point{x, y};
  Candidate best;

  // Each node with its squared distance, worked out once when its parent pushes it.
  struct Pending {
    std::size_t node;
    double squaredDistance;
  };
  Pending stack[64];
  std::size_t depth = 0;
  const BoxNode& root = index_[0];
  stack[depth++] = {0, squaredDistanceToBox(x, y, root.minX, root.minY, root.maxX, root.maxY)};
  while (depth > 0) {
    const Pending pending = stack[--depth];
    // The best foot may have come nearer since the node was pushed.
    if (pending.squaredDistance >= best.squaredDistance) continue;
    const BoxNode& node = index_[pending.node];
    if (node.left == 0) {
      for (std::size_t i = node.first; i < node.last; ++i) {
        const Box& box = elementBoxes_[i];
        if (squaredDistanceToBox(x, y, box.minX, box.minY, box.maxX, box.maxY) >=
            best.squaredDistance) {
          continue;
        }
        const Element& element = elements_[i];
        double s;
        Pose p;
        if (const auto* line = std::get_if<LineElement>(&element.shape)) {
          // LineElement's nearestLocal and poseAt, with the cosine and sine worked out once.
          const Direction& d = lineDirections_[i];
          s = std::clamp((x - line->start.x) * d.cos + (y - line->start.y) * d.sin, 0.0,
                         line->length);
          p = {line->start.x + s * d.cos, line->start.y + s * d.sin, line->azimuth};
        } else {
          s = element.nearestLocal(point);
          p = element.poseAt(s);
        }
        const double d = (p.x - x) * (p.x - x) + (p.y - y) * (p.y - y);
        if (d < best.squaredDistance) {
          best = {d, element.startChainage + s, LocateStatus::On, i, s, p};
        }
      }
      continue;
    }
    // The nearer child is taken first, so it is pushed last.
    const BoxNode& left = index_[node.left];
    const BoxNode& right = index_[node.right];
    const double toLeft = squaredDistanceToBox(x, y, left.minX, left.minY, left.maxX, left.maxY);
    const double toRight =
        squaredDistanceToBox(x, y, right.minX, right.minY, right.maxX, right.maxY);
    if (toLeft <= toRight) {
      stack[depth++] = {node.right, toRight};
      stack[depth++] = {node.left, toLeft};
    } else {
      stack[depth++] = {node.left, toLeft};
      stack[depth++] = {node.right, toRight};
    }
  }

  // The extended tangents come last, so that a tie keeps the foot on the road.
  tryExtension(startPose_, startDirection_.cos, startDirection_.sin, startChainage_, -1, point,
               LocateStatus::Before, best);
  tryExtension(endPose_, endDirection_.cos, endDirection_.sin, endChainage_, 1, point,
               LocateStatus::After, best);

  // The foot as poseAt(best.chainage) gives it, without working out again what is known: the
  // pose of the best element when poseAt takes the same element and s (it takes the next one
  // at an element's end), a straight's cosine and sine.
  if (best.element == kNoElement || best.chainage < startChainage_ ||
      best.chainage > endChainage_) {
    const Pose foot = poseAt(best.chainage);
    const double dx = x - foot.x;
    const double dy = y - foot.y;
    const double offset = -dx * std::sin(foot.azimuth) + dy * std::cos(foot.azimuth);
    return {best.chainage, offset, best.status};
  }
  // elementIndexAt(best.chainage) without its search where the foot's own element is the one
  // it gives: the last element starting at or before the chainage.
  const std::size_t found = best.element;
  const bool ownElement =
      elements_[found].startChainage <= best.chainage &&
      (found + 1 == elements_.size() || best.chainage < elements_[found + 1].startChainage);
  const std::size_t i = ownElement ? found : elementIndexAt(best.chainage);
  const Element& element = elements_[i];
  const double s = std::min(best.chainage - element.startChainage, element.length());
  Pose foot;
  Direction direction;
  if (const auto* line = std::get_if<LineElement>(&element.shape)) {
    direction = lineDirections_[i];
    foot = {line->start.x + s * direction.cos, line->start.y + s * direction.sin, line->azimuth};
  } else {
    foot = i == best.element && sameBits(s, best.s) ? best.pose : element.poseAt(s);
    direction = {std::cos(foot.azimuth), std::sin(foot.azimuth)};
  }
  const double dx = x - foot.x;
  const double dy = y - foot.y;
  const double offset = -dx * direction.sin + dy * direction.cos;
  return {best.chainage, offset, best.status};
}

}  // namespace curvestake::road
