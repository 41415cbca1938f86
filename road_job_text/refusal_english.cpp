/*
 * Words a job's refusal in English for a subject such as a command-line option or file.
 * `englishRefusalText` visits the reason and, for value and row refusals, puts the row that
 * `rowOf` names after the subject. Engine and section messages pass through as the engines worded
 * them. A missing input is named by its command-line options. Earthwork refusals are reworded
 * after mapping the engine's rows to the file's row numbers. When the subject is empty, the
 * leading ": " is dropped, so a window's message starts with the row or the value.
 */
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <type_traits>

#include "earthwork/refusal.h"
#include "road_job_text/refusal_text.h"
#include "road_text/chainage_text.h"
#include "road_text/number_writing.h"

namespace curvestake::jobtext {

namespace {

using road::shortestText;
using roadjob::JobInput;
using roadjob::JobRefusal;

// The row of a section table's file that its `item`-th row came from.
std::string fileRow(const std::vector<int>* rows, std::size_t item) {
  // Without the row map, or past its end, the item counts from 1.
  return "row " +
         std::to_string(rows && item < rows->size() ? (*rows)[item] : static_cast<int>(item) + 1);
}

// "JD3: ", "break 2: ": the row a value of a table belongs to, as the engines name it; empty for
// an option's value.
std::string rowOf(const JobRefusal& refusal, const RefusalPlace& place) {
  const roadjob::RoadJob* job = place.job;
  // Tables and breaks are counted from 1.
  const std::string number = std::to_string(refusal.item + 1);
  switch (refusal.input) {
    case JobInput::Design:
      // An element table's rows are elements, a JD table's points.
      if (job && job->elements) {
        return "element " + number +
               (refusal.itemName.empty() ? std::string() : " (" + refusal.itemName + ")") + ": ";
      }
      if (!refusal.itemName.empty()) return refusal.itemName + ": ";
      // Unnamed, a point is called what its row is: the start point, JD1, …, the end point.
      if (refusal.item == 0) return "the start point: ";
      // Without a job, the table size is unknown and no row is called the end point.
      if (job && refusal.item + 1 == job->design.points.size()) return "the end point: ";
      return "JD" + std::to_string(refusal.item) + ": ";
    case JobInput::Profile: {
      // With no profile, `rows` is 0, so no item matches the end point.
      const std::size_t rows = job && job->profile ? job->profile->points.size() : 0;
      if (refusal.item == 0) return "the start point: ";
      if (refusal.item + 1 == rows) return "the end point: ";
      return "PVI " + (refusal.itemName.empty() ? std::to_string(refusal.item) : refusal.itemName) +
             ": ";
    }
    case JobInput::ChainBreaks:
      return "break " + number + ": ";
    case JobInput::CrossSlopes:
      return place.crossSlopeTable ? "row " + number + ": " : std::string();
    case JobInput::Point:
    case JobInput::SlopeStake: {
      // Typed points first, then a file's counted from its first.
      const std::size_t typed = place.typedPoints;
      // As with the Chinese labels, file points restart their count after the typed ones; e.g.
      // with 2 typed points, item 3 gives "point 2".
      const std::size_t index = refusal.item < typed ? refusal.item : refusal.item - typed;
      std::string point = "point " + std::to_string(index + 1);
      if (!refusal.itemName.empty()) point += " (" + refusal.itemName + ")";
      return point + ": ";
    }
    case JobInput::Template:
    case JobInput::Superelevation:
    case JobInput::SideSlopes:
    case JobInput::Ground:
      return fileRow(place.fileRows, refusal.item) + ": ";
    default:
      // An option's value has no row, so nothing is prefixed.
      return {};
  }
}

std::string_view quantityName(std::string_view field) {
  // The array size must equal the number of entries listed.
  constexpr std::array<std::array<std::string_view, 2>, 32> kNames = {{
      {"x", "X"},
      {"y", "Y"},
      {"z", "Z"},
      {"radius", "the radius"},
      {"radius_start", "the start radius"},
      {"radius_end", "the end radius"},
      {"a", "A"},
      {"ls_in", "the entry transition"},
      {"ls_out", "the exit transition"},
      {"chainage", "the chainage"},
      {"elevation", "the elevation"},
      {"length", "the curve length"},
      {"back", "the back chainage"},
      {"ahead", "the ahead chainage"},
      {"left", "the left slope"},
      {"right", "the right slope"},
      {"start_chainage", "the start chainage"},
      {"end_chainage", "the end of the road"},
      {"interval", "the interval"},
      {"offset", "the offset"},
      {"width", "the width"},
      {"slope", "the slope"},
      {"left_widening", "the left widening"},
      {"right_widening", "the right widening"},
      {"layer_depth", "the layer depth"},
      {"ratio", "the ratio"},
      {"height", "the height"},
      {"berm", "the berm"},
      {"depth", "the depth"},
      {"inner", "the inner slope's ratio"},
      {"outer", "the outer slope's ratio"},
      {"rise", "the rise"},
  }};
  for (const auto& [key, name] : kNames) {
    if (key == field) return name;
  }
  // A key that is not listed is shown as it stands.
  return field;
}

// A limit as people write it: "1000000000", "0.001".
std::string limitText(double value) {
  // Fixed notation never uses an exponent, so a bound of 1e9 reads "1000000000".
  std::array<char, 64> buffer{};
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
  return std::string(buffer.data(), result.ptr);
}

std::string outOfRangeText(const roadjob::OutOfRange& range) {
  // An infinite value is said in words: "inf m" reads as a typing mistake.
  const std::string value = std::isinf(range.value)
                                ? (range.value > 0 ? "infinite" : "minus infinite")
                                : shortestText(range.value);
  // The unit follows each case's quantity text, not the value itself.
  const std::string quantity = std::string(quantityName(range.field)) + " " + value;
  const std::string bound = limitText(range.bound);
  switch (range.limit) {
    case roadjob::Limit::LargestCoordinate:
      return quantity + " lies beyond ±" + bound + " m, where millimetres no longer hold";
    case roadjob::Limit::ShortestCurve:
      return quantity + " m is below " + bound + " m, the least a road is staked with (0 for none)";
    case roadjob::Limit::SteepestCrossSlope:
      return quantity + " % is steeper than ±" + bound + " %";
    case roadjob::Limit::SmallestInterval:
      return quantity + " m is below the smallest, " + bound + " m";
    case roadjob::Limit::FlattestSideSlope:
      return quantity + " is flatter than 1:" + bound;
  }
  return quantity;
}

std::string shortChainText(const roadjob::InShortChain& gap) {
  return road::chainageText(gap.back) + " = " + road::chainageText(gap.ahead);
}

// The option or file whose input `needed` names.
std::string optionOf(JobInput needed) {
  switch (needed) {
    case JobInput::Profile:
      return "a profile (--profile)";
    case JobInput::SideSlopes:
      return "side slopes (--side-slopes)";
    case JobInput::CrossSlopes:
      return "cross slopes (--cross-slopes, --cross-slope-left, --cross-slope-right)";
    default:
      return "more input";
  }
}

// The earthwork engine's refusal with the file's rows: the row and the column to blame, then
// what is wrong.
std::string earthworkText(earthwork::EarthworkRefusal refusal, const RefusalPlace& place) {
  const std::vector<int>* rows = place.fileRows;
  // A table with no rows has no row to name, so the engine's text stands alone.
  if (refusal.kind == earthwork::RefusalKind::NoRows) return earthwork::refusalText(refusal);
  // The earlier row a refusal points back to, as the file numbers it.
  if (refusal.otherRow && rows && *refusal.otherRow < rows->size()) {
    // The file's 1-based row number is converted back to a 0-based index, so the engine's wording
    // refers to the row that the file shows.
    refusal.otherRow = static_cast<std::size_t>((*rows)[*refusal.otherRow] - 1);
  }
  std::string where = fileRow(rows, refusal.row);
  // The column to blame follows the row, when the refusal names one.
  if (refusal.field) where += ", " + earthwork::fieldName(*refusal.field);
  return where + ": " + earthwork::refusalText(refusal);
}

}  // namespace

std::string englishRefusalText(const JobRefusal& refusal, const RefusalPlace& place) {
  const std::string& subject = place.subject;
  const std::string reason = std::visit(
      [&](const auto& why) -> std::string {
        using Reason = std::decay_t<decltype(why)>;
        if constexpr (std::is_same_v<Reason, roadjob::FileRefused>) {
          return why.file + ": " + why.message;
        } else if constexpr (std::is_same_v<Reason, roadjob::EngineRefused>) {
          // Engine messages already say the row and what is wrong, so only the subject is added.
          return subject + ": " + why.message;
        } else if constexpr (std::is_same_v<Reason, roadjob::OutOfRange>) {
          return subject + ": " + rowOf(refusal, place) + outOfRangeText(why);
        } else if constexpr (std::is_same_v<Reason, roadjob::TooManyStakes>) {
          return subject + ": " + shortestText(place.interval) + " m gives " +
                 limitText(why.count) + " stakes on this road; the most a road may have is " +
                 limitText(why.most);
        } else if constexpr (std::is_same_v<Reason, roadjob::InShortChain>) {
          const std::string where =
              refusal.input == JobInput::ExtraStake
                  ? std::string("the chainage")
                  : rowOf(refusal, place) + "the chainage " + road::chainageText(why.chainage);
          return subject + ": " + where + " lies in the short chain " + shortChainText(why) +
                 " and names no point of the road";
        } else if constexpr (std::is_same_v<Reason, roadjob::OffTheRoad>) {
          const std::string where =
              refusal.input == JobInput::Ground || refusal.input == JobInput::SlopeStake
                  ? rowOf(refusal, place) + "the chainage " + road::chainageText(why.chainage)
                  : std::string("the chainage");
          return subject + ": " + where + " is off the road, which runs from " +
                 road::chainageText(why.start) + " to its end at " + road::chainageText(why.end);
        } else if constexpr (std::is_same_v<Reason, roadjob::SectionRefused>) {
          // The engine's message names the row as the file shows it, and the column.
          return subject + ": " + why.refusal.message;
        } else if constexpr (std::is_same_v<Reason, roadjob::EarthworkRefused>) {
          return subject + ": " + earthworkText(why.refusal, place);
        } else if constexpr (std::is_same_v<Reason, roadjob::BothGiven>) {
          return subject + ": a template and " + optionOf(why.other) +
                 " say the same thing; give one";
        } else if constexpr (std::is_same_v<Reason, roadjob::NeedsInput>) {
          return subject + ": needs " + optionOf(why.needed);
        } else {
          // Every other alternative is handled above, so a new reason type fails to compile until
          // it is worded here.
          static_assert(std::is_same_v<Reason, roadjob::MissingValue>);
          return subject + ": " + rowOf(refusal, place) + "no " + why.field +
                 " (the ground's height) given";
        }
      },
      refusal.reason);
  // A window names no file or option: its message starts with the point or the value.
  if (subject.empty() && reason.starts_with(": ")) return reason.substr(2);
  // With a subject, the reason keeps the subject at its start.
  return reason;
}

}  // namespace curvestake::jobtext
