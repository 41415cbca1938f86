#include "alignment_files/points_csv.h"

#include <algorithm>
#include <array>
#include <future>
#include <thread>

#include "alignment_files/table_reading.h"
#include "memory_pages/present_pages.h"

namespace curvestake::road {
namespace {

enum class Field { Name, X, Y, Z };

constexpr std::pair<Field, std::string_view> kSynonyms[] = {
    {Field::Name, "name"},   {Field::Name, "点名"}, {Field::Name, "点号"}, {Field::Name, "pt"},
    {Field::Name, "point"},  {Field::X, "x"},       {Field::X, "n"},       {Field::X, "northing"},
    {Field::X, "x坐标"},     {Field::Y, "y"},       {Field::Y, "e"},       {Field::Y, "easting"},
    {Field::Y, "y坐标"},     {Field::Z, "z"},       {Field::Z, "h"},       {Field::Z, "高程"},
    {Field::Z, "elevation"},
};

constexpr TableColumns<Field, 4> kColumns{kSynonyms, {"name", "x", "y", "z"}};

using Header = TableHeader<Field, 4>;

std::size_t filledWidth(const std::vector<std::string>& cells) {
  std::size_t width = cells.size();
  while (width > 0 && cells[width - 1].empty()) --width;
  return width;
}

bool isNumber(std::string_view cell) { return readNumber(cell).ok(); }

bool isWholeNumberText(std::string_view cell) {
  return !cell.empty() && std::all_of(cell.begin(), cell.end(), [](char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+';
  });
}

// Columns by position, for a file without header names: see points_csv.h. Reads the rows to
// see how wide they are and what their first cells hold.
Header columnsByPosition(TableRows rows) {
  std::size_t width = 0;
  bool firstHasDecimals = false;
  for (TableRow row; rows.nextFilled(row);) {
    width = std::max(width, filledWidth(row.cells));
    firstHasDecimals =
        firstHasDecimals || (isNumber(row.cells[0]) && !isWholeNumberText(row.cells[0]));
  }
  Header header;
  if (width <= 2) {
    header[Field::X] = 0, header[Field::Y] = 1;
  } else if (width == 3 && firstHasDecimals) {
    header[Field::X] = 0, header[Field::Y] = 1, header[Field::Z] = 2;
  } else {
    header[Field::Name] = 0, header[Field::X] = 1, header[Field::Y] = 2;
    if (width >= 4) header[Field::Z] = 3;
  }
  return header;
}

// From this many rows on, a text file's rows are read in two halves on two threads where the
// machine has a second core: a day's points of a controller, hundreds of thousands of rows.
constexpr std::size_t kRowsForTwoThreads = 1 << 14;

// Reads the rows' points into `into`, which has room for every row left; answers how many.
std::size_t readPoints(TableRows rows, const Header& header, MeasuredPoint* into) {
  MeasuredPoint* point = into;
  for (TableRow row; rows.nextFilled(row); ++point) {
    RowCells<Field, 4> cells(row, header, kColumns);
    if (cells.has(Field::Name)) point->name = cells.name(Field::Name);
    point->x = cells.number(Field::X);
    point->y = cells.number(Field::Y);
    if (cells.has(Field::Z) && !trimmedBlanks(cells.text(Field::Z)).empty())
      point->z = cells.number(Field::Z);
  }
  return static_cast<std::size_t>(point - into);
}

// The same over both halves, the second read on a thread of its own into the room after the
// first half's rows; a refusal in the first half is the one a reading in turn meets first.
std::size_t readPointsInHalves(const std::pair<TableRows, TableRows>& halves, const Header& header,
                               MeasuredPoint* into) {
  MeasuredPoint* secondInto = into + halves.first.rowsLeftAtMost();
  // Should the first half be refused, the future waits for the second before the refusal
  // leaves; otherwise get() gives the second half's count or its refusal.
  auto second =
      std::async(std::launch::async, [&] { return readPoints(halves.second, header, secondInto); });
  const std::size_t firstCount = readPoints(halves.first, header, into);
  const std::size_t secondCount = second.get();
  // Empty rows in the first half leave a gap before the second half's points.
  MeasuredPoint* firstEnd = into + firstCount;
  if (firstEnd != secondInto) std::move(secondInto, secondInto + secondCount, firstEnd);
  return firstCount + secondCount;
}

}  // namespace

std::vector<MeasuredPoint> pointsFromRows(TableRows rows) {
  const TableRows start = rows;
  auto found = findHeader(
      rows, kColumns, [](const Header& h) { return h[Field::X] && h[Field::Y]; },
      HeaderSearch::FirstRowOnly, RepeatedColumn::FirstCounts);
  if (!found.firstFilled) return {};

  // `rows` stands after the first filled row; `data` is where the points begin.
  TableRows data = rows;
  Header header;
  if (found.header) {
    header = std::move(*found.header);
  } else {
    // A header in words this reader does not know: none of its cells is a number.
    const std::vector<std::string>& first = found.firstFilled->cells;
    const bool isHeader =
        std::none_of(first.begin(), first.begin() + static_cast<long>(filledWidth(first)),
                     [](const std::string& c) { return isNumber(c); });
    if (!isHeader) data = start;
    header = columnsByPosition(data);
  }

  // Every row left gets its place at once, so that a reader of hundreds of thousands of rows
  // allocates its answer once and two threads can fill it.
  const std::size_t room = data.rowsLeftAtMost();
  std::vector<MeasuredPoint> points;
  points.reserve(room);
  memory::makeRoomPresent(points);
  points.resize(room);
  std::optional<std::pair<TableRows, TableRows>> halves;
  if (points.size() >= kRowsForTwoThreads && std::thread::hardware_concurrency() > 1)
    halves = data.halves();
  points.resize(halves ? readPointsInHalves(*halves, header, points.data())
                       : readPoints(data, header, points.data()));
  return points;
}

ReadResult<std::vector<MeasuredPoint>> readPointsCsv(std::string_view fileBytes) {
  return readTable<std::vector<MeasuredPoint>>(TableSource::Text, fileBytes, pointsFromRows);
}

}  // namespace curvestake::road
