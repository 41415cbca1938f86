#pragma once

#include <string>
#include <utility>
#include <variant>

// What every reader of the road's files answers: the value read, or why the file was refused.
// Readers never throw; a caller shows error().message as it is.
namespace curvestake::road {

// What is wrong with a cell, where a reader tells it apart: a front end words these itself.
enum class CellProblem {
  Other,       // only `message` says it
  Empty,       // the cell is empty and the row needs its value
  NotANumber,  // `cell` is no number (or no chainage)
  NotFinite,   // `cell` is "inf", "nan"
  OutOfRange,  // `cell` lies beyond the range of numbers
  ErrorValue,  // `cell` is a spreadsheet's error value (#DIV/0!)
};

struct ReadError {
  std::string message;  // English, at most a few lines; names the row, point and column it saw
  int row = 0;          // 1-based as a spreadsheet shows it (the header is row 1), in an XML
                        // file its line; 0 for none
  int column = 0;       // 1-based (column A is 1); 0 for none
  CellProblem problem = CellProblem::Other;
  std::string point = {};   // the row's point as the file names it; may be empty
  std::string header = {};  // the column's header as written; may be empty
  std::string cell = {};    // the cell as written
};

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
