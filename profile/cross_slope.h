#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <variant>
#include <vector>

// Cross slopes (横坡) of the road surface, one for each side of the centre line, in per cent.
// Sign: a NEGATIVE slope falls AWAY from the centre line, whichever the side: the usual crowned
// road has −2 % on both sides, and a superelevated curve turning right has +4 % on the left
// (rising away) and −4 % on the right. A side point at a distance d (m) from the centre line
// then lies slope/100 · d above the centre line's elevation.
namespace curvestake::road {

struct SideSlopes {
  double leftPercent = 0;   // %, negative falling away from the centre line
  double rightPercent = 0;  // %, negative falling away from the centre line
};

// One row of a table of cross slopes; between rows both slopes change linearly with chainage
// (the simple form of a superelevation run), beyond the first and last rows they stay as
// there.
struct CrossSlopeRow {
  double chainage = 0;  // m, continuous
  SideSlopes slopes;
};

// Built only by makeCrossSlopes: rows in strictly increasing chainage, at least one.
struct CrossSlopes {
  std::vector<CrossSlopeRow> rows;
};

// The same slopes along the whole road.
CrossSlopes uniformCrossSlopes(SideSlopes slopes);

struct CrossSlopeError {
  std::size_t row;      // index into the rows given
  std::string message;  // English, names the row (1-based)
};

// Refused, naming the row: no rows, a value that is not finite, chainages that do not increase.
std::variant<CrossSlopes, CrossSlopeError> makeCrossSlopes(std::span<const CrossSlopeRow> rows);

// The slopes at `chainage` (m, continuous).
SideSlopes slopesAt(const CrossSlopes& slopes, double chainage);

// The design elevation (m) of the point `offset` m square off the centre line at `chainage`
// (both m; offset positive to the RIGHT as everywhere in this program), from the centre line's
// elevation there: the left slope for negative offsets, the right one for positive offsets.
double elevationAtOffset(const CrossSlopes& slopes, double chainage, double centreElevation,
                         double offset);

}  // namespace curvestake::road
