#include "alignment_files/chain_breaks_csv.h"

#include <optional>
#include <string>

#include "alignment_files/table_reading.h"
#include "road_text/quoted_text.h"

namespace curvestake::road {
namespace {

enum class Field { Back, Ahead, Equation };

constexpr std::pair<Field, std::string_view> kSynonyms[] = {
    {Field::Back, "back"},          {Field::Back, "backstation"},  {Field::Back, "断链前桩号"},
    {Field::Back, "断链前"},        {Field::Back, "等号前桩号"},   {Field::Ahead, "ahead"},
    {Field::Ahead, "aheadstation"}, {Field::Ahead, "断链后桩号"},  {Field::Ahead, "断链后"},
    {Field::Ahead, "等号后桩号"},   {Field::Equation, "equation"}, {Field::Equation, "断链桩号"},
    {Field::Equation, "断链"},
};

constexpr TableColumns<Field, 3> kColumns{kSynonyms, {"back", "ahead", "equation"}};

using Header = TableHeader<Field, 3>;

bool isChainage(std::string_view cell) { return readChainage(cell).ok(); }

// "K50+622.760 = K50+621.166"
ChainBreak equationBreak(const RowCells<Field, 3>& cells) {
  const std::string_view equation = cells.text(Field::Equation);
  const std::size_t equals = equation.find('=');
  const NumberReading back = equals == std::string_view::npos
                                 ? NumberReading{NumberStatus::NotANumber, 0}
                                 : readChainage(equation.substr(0, equals));
  const NumberReading ahead = equals == std::string_view::npos
                                  ? NumberReading{NumberStatus::NotANumber, 0}
                                  : readChainage(equation.substr(equals + 1));
  if (!back.ok() || !ahead.ok()) {
    cells.refuse(Field::Equation,
                 inQuotes(equation) +
                     " is not an equation «back = ahead» such as K1+234.56 = "
                     "K1+200",
                 ReadProblem::NotAQuantity, Quantity::ChainEquation);
  }
  return {back.value, ahead.value};
}

}  // namespace

std::vector<ChainBreak> chainBreaksFromRows(TableRows rows) {
  auto found = findHeader(
      rows, kColumns,
      [](const Header& h) { return (h[Field::Back] && h[Field::Ahead]) || h[Field::Equation]; },
      HeaderSearch::FirstRowOnly, RepeatedColumn::FirstCounts);
  if (!found.firstFilled)
    throw TableFault{ReadError{"the file holds no table", 0, 0, ReadProblem::NoTable}};

  // Without a header, the first row holds a break: two chainages, or one equation.
  std::vector<TableRow> data;
  Header header;
  if (found.header) {
    header = std::move(*found.header);
  } else {
    const TableRow& first = *found.firstFilled;
    if (first.cells.size() >= 2 && isChainage(first.cells[0]) && isChainage(first.cells[1])) {
      header[Field::Back] = 0;
      header[Field::Ahead] = 1;
    } else if (first.cells[0].find('=') != std::string::npos) {
      header[Field::Equation] = 0;
    } else {
      ReadError error =
          rowError(first.number,
                   "no header naming back and ahead columns (断链前桩号, 断链后桩号), "
                   "and the row holds no chain break");
      error.problem = ReadProblem::NoHeader;
      error.detail = "断链前桩号, 断链后桩号";
      throw TableFault{std::move(error)};
    }
    data.push_back(first);
  }
  for (TableRow row; rows.nextFilled(row);) data.push_back(row);

  std::vector<ChainBreak> breaks;
  breaks.reserve(data.size());
  for (const TableRow& row : data) {
    const RowCells<Field, 3> cells(row, header, kColumns);
    if (header[Field::Back] && header[Field::Ahead]) {
      breaks.push_back(
          {cells.value(Field::Back, readChainage, "a back chainage (1234.56 or K1+234.56)"),
           cells.value(Field::Ahead, readChainage, "an ahead chainage (1234.56 or K1+234.56)")});
    } else {
      breaks.push_back(equationBreak(cells));
    }
  }
  return breaks;
}

ReadResult<std::vector<ChainBreak>> readChainBreaksCsv(std::string_view fileBytes) {
  return readTable<std::vector<ChainBreak>>(TableSource::Text, fileBytes, chainBreaksFromRows);
}

}  // namespace curvestake::road
