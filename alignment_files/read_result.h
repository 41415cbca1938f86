#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "alignment/element_table.h"

// What every reader of the road's files answers: the value read, or why the file was refused.
// Readers never throw; a caller shows error().message as it is.
namespace curvestake::road {

// What a reader refused, where it tells it apart: a front end words these itself from the
// fields they name, and only `Other` leaves `message` as the one wording.
enum class ReadProblem {
  Other,  // only `message` says it

  // A cell, at `row` and `column` with `header` and `cell`:
  Empty,             // the cell is empty and the row needs its value
  NotANumber,        // `cell` is no number (or no chainage)
  NotFinite,         // `cell` is "inf", "nan"
  OutOfRange,        // `cell` lies beyond the range of numbers
  ErrorValue,        // `cell` is a spreadsheet's error value (#DIV/0!)
  NotAQuantity,      // `cell` is not the `quantity` the column takes
  ControlCharacter,  // `cell` holds the control character whose code point is `number`
  UnclosedQuote,     // a quote opens the cell and never closes (no `cell`)
  NoPartner,         // a ground book's distance (`quantity`) has no rise beside it, or the reverse
  RepeatedColumn,    // a second column of the same field; column `number` is the first
  TwoForms,          // the column gives what column `number` gives too (0: ls_in or ls_out)
  NoName,            // the row's point has no name
  Negative,          // `cell` is negative where only 0 or more is taken
  StartOrEndValue,   // the start point (`number` 0) or the end point (1) holds a value
  ElementTable,      // the element method's refusal of the row, `element`

  // The file:
  Folder,          // the path is a folder
  CannotOpen,      // `number` is the system's error number (errno), 0 when unknown
  CannotRead,      // `number` as for CannotOpen
  TooLarge,        // it holds more than `number` MiB
  BadUtf16,        // it starts as UTF-16 but is not
  BadEncoding,     // `row` holds bytes neither UTF-8 nor GB18030
  MixedEncodings,  // `row` is in the encoding `detail` ("UTF-8", "GBK"), `otherRow` in the other
  XmlNotTable,     // an XML file where only a table is read
  NoJdTable,       // an element road where a JD table is asked for
  Unreadable,      // the table, workbook or XML could not be read at all (memory, a broken file)
  NoSheet,         // a workbook without a sheet
  NoTable,         // no filled row
  NoHeader,        // no header row naming the columns `detail` ("长度, 起点半径"); `row` when
                   // the first filled row is named
  MissingColumn,   // the header in `row` has no column `detail` ("起点桩号")
  NoRows,          // nothing below the header in `row`
  TooFewRows,      // a profile's header in `row` without a start and an end point below it
  NotXml,          // line `row`: not well-formed XML
  NotLandXml,      // XML whose root element is `detail`
  NoAlignment,     // LandXML without an <Alignment>
  NoProfile,       // LandXML without a <Profile> holding a <ProfAlign>
  LandXmlContent,  // line `row` holds an element or a join the reader does not take
};

// What a cell that is no number should have held, for the section and earthwork tables.
enum class Quantity {
  None,
  Width,             // a width in metres
  Slope,             // a slope in per cent
  Widening,          // a widening in metres
  SlopeRatio,        // a slope's m of 1:m
  Length,            // a length in metres
  Offset,            // an offset in metres (negative left)
  Elevation,         // an elevation in metres
  Chainage,          // a chainage, with :back or :ahead
  Distance,          // a horizontal distance in metres (平距)
  Rise,              // a rise in metres (高差)
  RiseOverDistance,  // 高差/平距 in one cell
  Turn,              // left or right (L, R, 左, 右)
  ChainEquation,     // back = ahead (K1+234.56 = K1+200)
};

struct ReadError {
  std::string message;  // English, at most a few lines; names the row, point and column it saw
  int row = 0;          // 1-based as a spreadsheet shows it (the header is row 1), in an XML
                        // file its line; 0 for none
  int column = 0;       // 1-based (column A is 1); 0 for none
  ReadProblem problem = ReadProblem::Other;
  std::string point = {};   // the row's point as the file names it; may be empty
  std::string header = {};  // the column's header as written; may be empty
  std::string cell = {};    // the cell as written
  Quantity quantity = Quantity::None;
  long long number = 0;     // the limit, the system's error number or the code point named
  int otherRow = 0;         // the second row the refusal names
  std::string detail = {};  // the column, encoding or element named, as the file writes it
  std::optional<ElementTableError> element = {};  // ReadProblem::ElementTable's
};

// A refusal of the whole file or of a row, with what a front end words it from.
inline ReadError fileRefusal(std::string message, int row, ReadProblem problem,
                             std::string detail = {}) {
  ReadError error{std::move(message), row, 0, problem};
  error.detail = std::move(detail);
  return error;
}

template <typename T>
struct ReadResult {
  std::variant<T, ReadError> outcome;

  ReadResult(T value) : outcome(std::move(value)) {}
  ReadResult(ReadError error) : outcome(std::move(error)) {}

  bool ok() const { return outcome.index() == 0; }
  // Only when ok().
  const T& value() const& { return std::get<0>(outcome); }
  T& value() & { return std::get<0>(outcome); }
  T&& value() && { return std::get<0>(std::move(outcome)); }
  // Only when !ok().
  const ReadError& error() const { return std::get<1>(outcome); }
};

}  // namespace curvestake::road
