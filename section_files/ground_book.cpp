/*
 * Recognises a cross-section book among a spreadsheet's rows and reads each data row into one
 * station, with a chainage, a centre elevation and left and right lists of rise-and-distance
 * pairs. readGroundBook looks for the first row with a chainage column and a side or pair mark. It
 * checks the rows up to and just under that header for the level-form words, and builds a Layout
 * that gives each column a role. It then hands each non-empty row to BookReader. BookReader keeps
 * the current row in row_ between station() and its helpers, so each row is read through station()
 * alone. When no book header is found the result is none, so the caller can try another kind of
 * table.
 */
#include "section_files/ground_book.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "alignment_files/cell_text.h"
#include "alignment_files/column_names.h"
#include "alignment_files/table_reading.h"
#include "road_text/number_reading.h"
#include "road_text/quoted_text.h"

namespace curvestake::sectionfiles {

namespace {

using road::ReadError;
using road::ReadResult;

// What a header cell says its column holds.
enum class Heading { Blank, Other, Chainage, Centre, Left, Right, Pair, Distance, Rise };

// Several header words map to each heading. A book needs Chainage plus Left, Right, Pair or Rise.
// 平距 maps to Distance here but is also an offset heading in the table of points, which is why
// isBookHeader does not count it.
constexpr std::pair<Heading, std::string_view> kHeadings[] = {
    {Heading::Chainage, "桩号"},
    {Heading::Chainage, "里程"},
    {Heading::Chainage, "里程桩号"},
    {Heading::Chainage, "chainage"},
    {Heading::Chainage, "station"},
    {Heading::Centre, "中桩高程"},
    {Heading::Centre, "中桩地面高程"},
    {Heading::Centre, "地面高程"},
    {Heading::Centre, "高程"},
    {Heading::Centre, "centreelevation"},
    {Heading::Centre, "centerelevation"},
    {Heading::Centre, "groundelevation"},
    {Heading::Centre, "elevation"},
    {Heading::Left, "左侧"},
    {Heading::Left, "左"},
    {Heading::Left, "left"},
    {Heading::Right, "右侧"},
    {Heading::Right, "右"},
    {Heading::Right, "right"},
    {Heading::Pair, "高差/平距"},
    {Heading::Pair, "rise/distance"},
    {Heading::Distance, "平距"},
    {Heading::Distance, "distance"},
    {Heading::Rise, "高差"},
    {Heading::Rise, "rise"},
};

Heading headingOf(std::string_view text) {
  // A cell of blanks only is Blank rather than Other. roleOf treats a blank header as the rest of
  // a merged side cell, so the two must stay apart.
  if (road::trimmedBlanks(text).empty()) return Heading::Blank;
  // Words matching no heading, such as 备注, become Other, which roleOf gives no role.
  return road::fieldOfHeader<Heading>(text, kHeadings).value_or(Heading::Other);
}

// A row's heading of column c; blank past the row's end.
Heading headingAt(const road::TableRow& row, std::size_t c) {
  // A second header row shorter than the first counts as blank past its end, so those columns take
  // their role from the first header alone.
  return c < row.cells.size() ? headingOf(row.cells[c]) : Heading::Blank;
}

// Only the first column with the heading is found; a later column with the same heading is never
// chosen.
std::optional<std::size_t> columnOf(const road::TableRow& row, Heading heading) {
  for (std::size_t c = 0; c < row.cells.size(); ++c)
    if (headingOf(row.cells[c]) == heading) return c;
  return std::nullopt;
}

// A book's header: the chainage column and a mark of the pairs. A 平距 column alone marks none,
// as a table of points may head its offsets so.
bool isBookHeader(const road::TableRow& row) {
  // Without a chainage column the row cannot be a book header, whatever side words it holds.
  if (!columnOf(row, Heading::Chainage)) return false;
  for (const Heading mark : {Heading::Left, Heading::Right, Heading::Pair, Heading::Rise})
    if (columnOf(row, mark)) return true;
  return false;
}

// Whether the cell's text names the level-and-tape form, whose pairs count from the centre stake.
bool namesLevelForm(std::string_view text) {
  std::string lower(text);
  // Lowercasing lets "From Centre" match. The cast to unsigned char keeps bytes above 127 from
  // reaching std::tolower as negative values, which is undefined behaviour.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.find("水准仪") != std::string::npos ||
         lower.find("from centre") != std::string::npos ||
         lower.find("from center") != std::string::npos;
}

// What each column of a data row holds.
enum class Role { None, Pair, Distance, Rise };

// Built once from the header (and any second header row) and shared read-only by every data row.
struct Layout {
  std::size_t chainage = 0;
  std::optional<std::size_t> centre;
  std::vector<Role> roles;  // by column; columns past its end (a row longer than the header)
                            // right of the chainage column hold pairs
  std::vector<std::string> headerTexts;

  Role roleOf(std::size_t c) const {
    if (c < roles.size()) return roles[c];
    // Example with the chainage in column 1 and a header four columns wide: a six-cell row gives
    // columns 4 and 5 the Pair role, while a column left of the chainage that is past the header's
    // end would get None.
    return c > chainage ? Role::Pair : Role::None;
  }
};

// The second header row's word is checked first, so 平距 under 右侧 gives Distance. A blank or
// side-word header over a blank cell gives Pair, the merged-side case. A side word over an Other
// cell, or an Other header, gives None.
Role roleOf(Heading header, Heading under) {
  for (const Heading h : {under, header}) {
    if (h == Heading::Pair) return Role::Pair;
    if (h == Heading::Distance) return Role::Distance;
    if (h == Heading::Rise) return Role::Rise;
  }
  const bool sideColumn =
      header == Heading::Blank || header == Heading::Left || header == Heading::Right;
  return sideColumn && under == Heading::Blank ? Role::Pair : Role::None;
}

// Reads the book's cells, each refusal naming its row and column.
class BookReader {
 public:
  explicit BookReader(const Layout& layout) : layout_(layout) {}

  // row_ is set first because cell() and side() read it. The left side is read before the right,
  // and the first refusal returns at once, so `out` may be partly filled when an error comes back.
  std::optional<ReadError> station(const road::TableRow& row, roadjob::GroundBookStation& out) {
    row_ = &row;
    // The chainage cell may carry ":back" or ":ahead", which sets the station's side of a chain
    // break.
    const auto chainage = detail::chainageCell(cell(layout_.chainage));
    if (!chainage.ok()) return chainage.error();
    out.station.chainage = chainage.value().chainage;
    out.side = chainage.value().side;
    // Without a centre column in the header, centreElevation is left as `out` already held it.
    if (layout_.centre) {
      const auto centre = detail::optionalNumber(cell(*layout_.centre), detail::NumberForm::Plain,
                                                 road::Quantity::Elevation);
      if (!centre.ok()) return centre.error();
      out.station.centreElevation = centre.value();
    }
    if (auto error = side(-1, out.station.left)) return error;
    return side(+1, out.station.right);
  }

 private:
  // A column past the row's end reads as empty text, so short rows need no padding.
  detail::Cell cell(std::size_t c) const {
    const std::string_view text =
        c < row_->cells.size() ? std::string_view(row_->cells[c]) : std::string_view();
    return {row_->number, c, layout_.headerTexts, text};
  }

  // A distance or a rise without its partner.
  ReadError refused(std::size_t c, const std::string& what, road::Quantity alone) const {
    // The refusal carries NoPartner and the lone quantity, with the cell's text when the column
    // lies in the row.
    ReadError error = road::cellError(row_->number, c, "", layout_.headerTexts, what);
    error.problem = road::ReadProblem::NoPartner;
    error.quantity = alone;
    error.cell = c < row_->cells.size() ? row_->cells[c] : std::string();
    return error;
  }

  std::optional<ReadError> number(std::size_t c, road::Quantity quantity, double& out) const {
    const auto read = detail::numberOrNaN(cell(c), detail::NumberForm::Plain, quantity);
    if (!read.ok()) return read.error();
    out = read.value();
    return std::nullopt;
  }

  // "高差/平距" in one cell.
  std::optional<ReadError> pairCell(std::size_t c, std::string_view text,
                                    earthwork::BookPair& pair) const {
    const auto notAPair = [&] {
      return detail::refusedCell({row_->number, c, layout_.headerTexts, text},
                                 road::Quantity::RiseOverDistance);
    };
    // The first '/' splits the cell: the rise comes before it and the distance after. For
    // "-0.6/11.0" the stored pair is distance 11.0, rise -0.6.
    std::size_t slash = text.find('/');
    std::size_t slashLength = 1;
    if (slash == std::string_view::npos) {
      slash = text.find("\xEF\xBC\x8F");  // the full-width ／
      // The full-width slash spans three bytes, so the distance starts three bytes past its
      // position.
      slashLength = 3;
    }
    if (slash == std::string_view::npos) return notAPair();
    const road::NumberReading rise = road::readNumber(road::trimmedBlanks(text.substr(0, slash)));
    const road::NumberReading distance =
        road::readNumber(road::trimmedBlanks(text.substr(slash + slashLength)));
    // Both halves must read as numbers, otherwise the whole cell is refused as a rise over a
    // distance.
    if (!rise.ok() || !distance.ok()) return notAPair();
    pair = {distance.value, rise.value};
    return std::nullopt;
  }

  // One side's pairs, outward from the chainage column (`step` -1 to the left, +1 right).
  std::optional<ReadError> side(int step, std::vector<earthwork::BookPair>& pairs) const {
    // Half a pair of two cells so far: the column of its distance or rise, kNone when none.
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t distanceColumn = kNone;
    std::size_t riseColumn = kNone;
    double distance = 0;
    double rise = 0;
    std::vector<std::size_t> outward;
    if (step < 0) {
      // `c-- > 0` visits chainage-1 down to 0, nearest first; with the chainage in column 0 the
      // left side is empty.
      for (std::size_t c = layout_.chainage; c-- > 0;) outward.push_back(c);
    } else {
      // The longer of the row and the header width bounds the scan, so cells beyond the header
      // still reach roleOf's Pair default.
      const std::size_t end = std::max(row_->cells.size(), layout_.roles.size());
      for (std::size_t c = layout_.chainage + 1; c < end; ++c) outward.push_back(c);
    }
    for (const std::size_t c : outward) {
      const Role role = layout_.roleOf(c);
      if (role == Role::None) continue;
      // Error values are checked before the blank test, so a #N/A is refused instead of being
      // skipped as blank.
      if (row_->holdsErrorValue(c)) return detail::errorValueCell(*row_, c, layout_.headerTexts);
      const std::string_view text =
          c < row_->cells.size() ? road::trimmedBlanks(road::withoutFormulaGuard(row_->cells[c]))
                                 : std::string_view();
      // Blank cells are skipped without ending the side, so points may sit against the chainage
      // column or the far edge.
      if (text.empty()) continue;
      if (role == Role::Pair) {
        // A one-cell pair that arrives while half a two-cell pair is open stops the scan, and the
        // open half is refused after the loop.
        if (distanceColumn != kNone || riseColumn != kNone) break;  // refused below
        earthwork::BookPair pair;
        if (auto error = pairCell(c, text, pair)) return error;
        pairs.push_back(pair);
        continue;
      }
      // Distance and rise may come in either order. Example: with 平距 in column 3 and 高差 in column
      // 4, column 3 fills distanceColumn, and column 4 fills riseColumn and completes the pair.
      std::size_t& slot = role == Role::Distance ? distanceColumn : riseColumn;
      // Breaking leaves the first slot set, so the refusal after the loop names the column whose
      // partner never came.
      if (slot != kNone) break;  // a second distance (or rise) before the first one's partner
      slot = c;
      if (auto error =
              number(c, role == Role::Distance ? road::Quantity::Distance : road::Quantity::Rise,
                     role == Role::Distance ? distance : rise)) {
        return error;
      }
      // Once both halves are in, the pair is pushed and both slots are cleared for the next point.
      if (distanceColumn != kNone && riseColumn != kNone) {
        pairs.push_back({distance, rise});
        distanceColumn = kNone;
        riseColumn = kNone;
      }
    }
    if (distanceColumn != kNone) {
      return refused(distanceColumn, "the distance (平距) has no rise (高差) beside it",
                     road::Quantity::Distance);
    }
    if (riseColumn != kNone) {
      return refused(riseColumn, "the rise (高差) has no distance (平距) beside it",
                     road::Quantity::Rise);
    }
    return std::nullopt;
  }

  // Held by reference: the Layout must outlive the reader, as in readGroundBook, where it is a
  // local declared before the reader.
  const Layout& layout_;
  const road::TableRow* row_ = nullptr;
};

}  // namespace

std::optional<ReadResult<GroundBookFile>> readGroundBook(const detail::CellRows& cells) {
  std::size_t headerIndex = 0;
  while (headerIndex < cells.size() && !isBookHeader(cells[headerIndex])) ++headerIndex;
  // No book header means the cells hold another kind of table. That is reported as none, not as a
  // refusal.
  if (headerIndex == cells.size()) return std::nullopt;
  const road::TableRow& header = cells[headerIndex];

  GroundBookFile file;
  // Title rows above the header and the header itself are all searched, so a title cell naming the
  // level form switches the whole book to FromCentre.
  for (std::size_t r = 0; r <= headerIndex; ++r) {
    for (const std::string& text : cells[r].cells)
      if (namesLevelForm(text)) file.book.measure = earthwork::BookMeasure::FromCentre;
  }

  Layout layout;
  // isBookHeader already found a chainage column in this row, so the optional holds a value.
  layout.chainage = *columnOf(header, Heading::Chainage);
  layout.centre = columnOf(header, Heading::Centre);
  layout.headerTexts = header.cells;
  // A second header row: nothing under the chainage and the words of the pairs' columns.
  std::size_t first = headerIndex + 1;
  const road::TableRow* under = nullptr;
  // A second header row is taken only if it is blank under the chainage and holds a pair word. Its
  // level-form words count even when it is not taken as a header.
  if (first < cells.size() && headingAt(cells[first], layout.chainage) == Heading::Blank) {
    for (std::size_t c = 0; c < cells[first].cells.size(); ++c) {
      const Heading h = headingAt(cells[first], c);
      if (h == Heading::Pair || h == Heading::Distance || h == Heading::Rise) under = &cells[first];
      if (namesLevelForm(cells[first].cells[c]))
        file.book.measure = earthwork::BookMeasure::FromCentre;
    }
    if (under) ++first;
  }
  // The roles cover the wider of the two header rows, so pair words in a longer second row still
  // get their columns.
  const std::size_t width = std::max(header.cells.size(), under ? under->cells.size() : 0);
  layout.roles.assign(width, Role::None);
  for (std::size_t c = 0; c < width; ++c) {
    // The chainage and centre columns keep None, so side() skips them.
    if (c == layout.chainage || c == layout.centre) continue;
    layout.roles[c] = roleOf(headingAt(header, c), under ? headingAt(*under, c) : Heading::Blank);
  }

  BookReader reader(layout);
  for (std::size_t r = first; r < cells.size(); ++r) {
    const road::TableRow& row = cells[r];
    // Empty rows are skipped without ending the table.
    if (row.empty()) continue;
    roadjob::GroundBookStation station;
    // The first refused row stops the whole read; no partial book is returned.
    if (auto error = reader.station(row, station)) return ReadResult<GroundBookFile>(*error);
    file.book.stations.push_back(std::move(station));
    // fileRows stays parallel to stations, one spreadsheet row number per station.
    file.fileRows.push_back(row.number);
  }
  // A header with no data rows under it is refused, naming the header's row.
  if (file.book.stations.empty())
    return ReadResult<GroundBookFile>(detail::noRowsBelow(header.number));
  return ReadResult<GroundBookFile>(std::move(file));
}

}  // namespace curvestake::sectionfiles
