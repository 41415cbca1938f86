#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Delimited text as spreadsheet programs write it ("CSV"): rows of fields.
namespace curvestake::road {

// rows[i] is the row a spreadsheet shows as row i + 1; empty rows stay as empty vectors so that
// the numbering holds.
using CellRows = std::vector<std::vector<std::string>>;

// The separator of the first row that is not empty: whichever of comma, tab and semicolon it
// holds most of outside quotes; a comma when it holds none.
char detectSeparator(std::string_view text);

// Reads UTF-8 text row by row without holding more than one row, for files of hundreds of
// thousands of rows. Rows end in LF, CRLF or a lone CR. A field that starts with a double quote
// runs to the matching quote, "" standing for one quote, and may hold separators and line
// breaks; text after its closing quote is kept. Every field is trimmed of spaces and tabs
// (unless tab is the separator) at both ends; a row of only empty fields becomes an empty row.
class DelimitedRows {
 public:
  DelimitedRows(std::string_view text, char separator);
  // The next row into `row`, reusing its strings; false when no row is left.
  bool next(std::vector<std::string>& row);
  // The spreadsheet number of the row `next` gave last (1-based).
  int rowNumber() const { return rowNumber_; }
  // The rows `next` has yet to give, empty ones included.
  std::size_t rowsLeftAtMost() const;

  // The rows left as two readers, the first ending at a line break near the middle of the text
  // left and the second going on from there with the rows numbered on, so that a reader of
  // hundreds of thousands of rows can read them on two threads. Only a text without quotes is
  // cut, since a quoted field may hold a line break; nullopt for one with quotes or with no line
  // break in its second half.
  std::optional<std::pair<DelimitedRows, DelimitedRows>> halves() const;

  // Where a quote opened that never closes: the field ran to the end of the text, swallowing
  // every row after it. Set by the `next` that met it.
  struct OpenQuote {
    int row = 0;     // 1-based
    int column = 0;  // 1-based
  };
  const std::optional<OpenQuote>& openQuote() const { return openQuote_; }

 private:
  std::string_view text_;
  char separator_;
  std::size_t position_ = 0;
  int rowNumber_ = 0;
  std::optional<OpenQuote> openQuote_;
};

// The spreadsheet name of a 1-based column: 1 → "A", 27 → "AA".
std::string columnLetters(int column);

}  // namespace curvestake::road
