#pragma once

#include <cstddef>
#include <string>
#include <variant>

#include "alignment/alignment.h"
#include "alignment_files/read_result.h"
#include "cross_section/section_refusal.h"
#include "earthwork/refusal.h"
#include "profile/vertical_profile.h"

// Why a road job gives no answer: which input is to blame, which row or item of it, and the
// reason with the values it names. Front ends word refusals in their own language from these;
// a reason that an engine or a reader already words (in English) carries that text.
namespace curvestake::roadjob {

enum class JobInput {
  Design,          // the JD table (`item` its row, 0 the start point) or the element table
                   // (`item` its element)
  StartChainage,   // the start point's chainage
  Interval,        // the stake interval
  LeftOffset,      // the left side stake's offset
  RightOffset,     // the right side stake's offset
  ChainBreaks,     // `item` the break (0-based, in the order given)
  CrossSlopes,     // `item` the table's row (0-based); 0 for one pair of slopes
  Profile,         // `item` the profile table's row (0 the start point)
  ExtraStake,      // `item` the extra stake, in the order asked
  Point,           // a measured point: `item` its index among the points asked
  Template,        // the section template; `item` its row (0-based)
  Superelevation,  // the superelevation and widening table; `item` its row (0-based)
  LayerDepth,      // the pavement layer's depth
  SideSlopes,      // the side slope table; `item` its row (0-based)
  Ground,          // the ground sections: `item` the table's row or the book's station (0-based)
  SlopeStake,      // a point measured for a slope stake: `item` its index among them
};

// A file that could not be read, or that its reader refused.
struct FileRefused {
  std::string file;            // as the front end named it
  std::string message;         // the reader's, English; names the row and column it saw
  road::ReadError error = {};  // the reader's refusal with its row, column and cell
};

// Refused by an engine (the JD method, the stationing, the profile, the cross slopes) with its
// own text, English, naming the point or row; the JD method's, the element method's and the
// profile's refusals come with the engine's error itself, what is wrong and the values it names,
// for a front end that says it in its own words.
struct EngineRefused {
  std::string message;
  std::variant<std::monostate, road::BuildError, road::ProfileError, road::ElementTableError>
      error = {};
};

enum class Limit {
  LargestCoordinate,   // the value's magnitude is above kLargestCoordinate
  ShortestCurve,       // a radius or transition other than 0 below kShortestCurve
  SteepestCrossSlope,  // a cross slope's magnitude above kSteepestCrossSlope
  SmallestInterval,    // an interval below kSmallestInterval
  FlattestSideSlope,   // a side slope's 1:m with m above kFlattestSideSlope
};

// A value beyond one of the limits of job_limits.h.
struct OutOfRange {
  Limit limit;
  std::string field;  // what the value is: the table's column ("x", "y", "radius", "ls_in",
                      // "ls_out", "chainage", "elevation", "length", "back", "ahead", "left",
                      // "right", "z"; "width", "slope", "left_widening", "right_widening";
                      // "ratio", "height", "berm", "depth", "inner", "outer"; "distance",
                      // "rise", "centre_elevation") or, for a value of its own, the input's
                      // name ("start_chainage", "end_chainage", "interval", "offset",
                      // "layer_depth")
  double value;       // as given; m or %
  double bound;       // the limit passed, in the value's unit
};

// The interval gives more stakes than kMostStakes.
struct TooManyStakes {
  double count;  // the stakes it would give
  double most;   // kMostStakes
};

// A chainage inside a short chain names no point of the road.
struct InShortChain {
  double chainage;  // m, broken, as given
  double back;      // m, the short chain's back chainage
  double ahead;     // m, and its ahead chainage
};

// A chainage beyond either end of the road.
struct OffTheRoad {
  double chainage;  // m, broken, as given
  double start;     // m, the road's start chainage
  double end;       // m, broken, the road's end chainage
};

// The template, the superelevation table or the layer depth, refused by the cross-section
// engine: its table, row (0-based, among the rows given), column, the cell as given and its
// English message, which names the row as the table shows it (TemplateRow::sourceRow). A
// chainage cell holds the broken chainage given.
struct SectionRefused {
  road::SectionRefusal refusal;
};

// The side slopes or the ground sections, refused by the earthwork engine: the table, row or
// station (0-based, among those given), column and values (earthwork/refusal.h words them). The
// chainages a refusal names are the broken ones given.
struct EarthworkRefused {
  earthwork::EarthworkRefusal refusal;
};

// The job gives two inputs that say the same thing: a template and cross slopes.
struct BothGiven {
  JobInput other;  // the one given besides JobRefusal::input
};

// The input cannot be answered without another: ground sections and slope stakes need a
// profile and side slopes.
struct NeedsInput {
  JobInput needed;
};

// A value the row must have is missing: a slope stake's ground height.
struct MissingValue {
  std::string field;  // "z"
};

using RefusalReason =
    std::variant<FileRefused, EngineRefused, OutOfRange, TooManyStakes, InShortChain, OffTheRoad,
                 SectionRefused, EarthworkRefused, BothGiven, NeedsInput, MissingValue>;

struct JobRefusal {
  JobInput input;
  std::size_t item = 0;  // see JobInput
  std::string itemName;  // the point's or row's name where its table gives one
  RefusalReason reason;
};

}  // namespace curvestake::roadjob
