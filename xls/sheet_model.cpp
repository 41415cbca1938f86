#include "xls/sheet_model.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>

#include "xls/biff_string.h"
#include "xls/cell_records.h"
#include "xls/continued_reader.h"
#include "xls/record_fields.h"
#include "xls/shared_strings.h"

namespace curvestake::xls::detail {

namespace {

constexpr std::size_t kMaxColInfos = 255;

[[noreturn]] void damaged(const std::string& what) {
  throw WorkbookError(ErrorKind::Damaged, "damaged worksheet: " + what);
}

double decodeRk(std::uint32_t rk) {
  double value = (rk & 0x02) != 0
                     ? static_cast<double>(static_cast<std::int32_t>(rk) >> 2)
                     : std::bit_cast<double>(static_cast<std::uint64_t>(rk & 0xFFFFFFFCu) << 32);
  // Dividing, not multiplying by 0.01, gives back the very double that was stored.
  if ((rk & 0x01) != 0) value /= 100.0;
  return value;
}

std::uint16_t colFirst(const Record& colInfo) { return colinfo::ColFirst::get(colInfo); }
std::uint16_t colLast(const Record& colInfo) {
  return std::min<std::uint16_t>(colinfo::ColLast::get(colInfo), kMaxColumn);
}

std::u16string stringResult(const Record& string) {
  return ContinuedReader(string, "a formula's text result is cut short").unicodeString();
}

// A ROW record for a row the file did not have: default height and format.
void appendRowRecord(Bytes& out, std::uint16_t row, std::uint16_t firstColumn,
                     std::uint16_t endColumn) {
  const std::uint16_t words[] = {rid::kRow, row::kMinSize,
                                 row,       firstColumn,
                                 endColumn,
                                 0x00FF,  // default height, 12.75 pt, not set by the user
                                 0,         0,
                                 0x0100,  // the always-set bit of the option flags
                                 0x000F};
  const std::size_t at = out.size();
  out.resize(at + sizeof words);
  for (std::size_t i = 0; i < std::size(words); ++i) setU16(out, at + 2 * i, words[i]);
}

// The value at `column` of a cell record (or run of cells) whose body is `d`; `companions` are
// the records that travel with it.
CellValue cellValue(std::uint16_t id, std::span<const std::uint8_t> d, std::uint16_t column,
                    std::span<const Record> companions, const SharedStrings& strings) {
  switch (id) {
    case rid::kNumber:
      return number::Num::get(d);
    case rid::kRk:
      return decodeRk(rk::Rk::get(d));
    case rid::kMulRk:
      return decodeRk(mulrk::rkAt(d, column - mulrk::ColFirst::get(d)));
    case rid::kLabelSst:
      return std::u16string(strings.at(labelsst::Isst::get(d)).text);
    case rid::kLabel:
    case rid::kRString: {
      ByteReader in(d);
      in.skip(cell::kMinSize);
      return readUnicodeString(in);
    }
    case rid::kBoolErr:
      if (boolerr::FError::get(d) != 0) return {};
      return boolerr::BBoolErr::get(d) != 0;
    case rid::kFormula: {
      if (formula::FExprO::get(d) != formula::kNotANumber) return formula::Num::get(d);
      switch (formula::Type::get(d)) {
        case formula::kText: {
          auto string = std::find_if(companions.begin(), companions.end(),
                                     [](const Record& x) { return x.id == rid::kString; });
          if (string == companions.end()) return std::u16string();
          return stringResult(*string);
        }
        case formula::kBoolean:
          return formula::BoolValue::get(d) != 0;
        case formula::kEmpty:
          return std::u16string();
        default:
          return {};
      }
    }
    default:
      return {};
  }
}

// The error code (BErr) a BOOLERR or FORMULA record holds, if it holds one; the records' sizes
// were checked when the sheet was parsed.
std::optional<std::uint8_t> errorCode(std::uint16_t id, std::span<const std::uint8_t> d) {
  if (id == rid::kBoolErr && boolerr::FError::get(d) != 0) return boolerr::BBoolErr::get(d);
  if (id == rid::kFormula && formula::FExprO::get(d) == formula::kNotANumber &&
      formula::Type::get(d) == formula::kError)
    return formula::BoolValue::get(d);
  return std::nullopt;
}

bool holdsValue(const CellValue& value) { return !std::holds_alternative<std::monostate>(value); }

}  // namespace

void CellTableFinder::add(std::size_t index, std::uint16_t id, int depth) {
  if (depth != 1) return;
  if (isCell(id) || isFormulaPart(id) || id == rid::kRow || id == rid::kDbCell) {
    if (firstCell_ == kNone) firstCell_ = index;
    lastCell_ = index;
  }
  if (id == rid::kDimensions && dimensions_ == kNone) dimensions_ = index;
  if ((id == rid::kWindow2 || id == rid::kEof) && window_ == kNone) window_ = index;
}

std::pair<std::size_t, std::size_t> CellTableFinder::bounds(std::size_t count) const {
  if (firstCell_ != kNone) return {firstCell_, lastCell_ + 1};
  if (dimensions_ != kNone) return {dimensions_ + 1, dimensions_ + 1};
  const std::size_t at = window_ != kNone ? window_ : count;
  return {at, at};
}

void readCellTable(std::vector<Record>::iterator begin, std::vector<Record>::iterator end,
                   std::size_t stringCount, std::map<std::uint16_t, RowEntry>& rows,
                   std::vector<Record>& leading) {
  // Where the last record found a home, so that an unknown record stays behind it.
  std::vector<Record>* owner = &leading;
  for (auto it = begin; it != end; ++it) {
    Record& r = *it;
    if (r.depth == 1 && r.id == rid::kDbCell) continue;  // stale offsets: none are written
    if (r.depth == 1 && r.id == rid::kRow) {
      if (r.data.size() < row::kMinSize) damaged("short ROW record");
      RowEntry& entry = rows[row::Rw::get(r)];
      if (entry.row) damaged("two ROW records for one row");
      entry.row = std::move(r);
      owner = &entry.afterRow;
      continue;
    }
    if (r.depth == 1 && isCell(r.id)) {
      if (r.data.size() < minimumSize(r.id)) damaged("a cell record is too short");
      const std::uint16_t row = cell::Rw::get(r);
      const std::uint16_t column = cell::Col::get(r);
      std::uint16_t last = column;
      if (r.id == rid::kMulRk || r.id == rid::kMulBlank) {
        last = runColLast(r.data);
        const std::size_t each = r.id == rid::kMulRk ? mulrk::kRkRecSize : mulblank::kIxfeSize;
        // The entries lie between the row and first column and the last column's word.
        if (last < column || r.data.size() != mulrk::kRgrkrec + each * (last - column + 1u) + 2) {
          damaged("a run of cells disagrees with its length");
        }
      }
      if (last > kMaxColumn) damaged("a cell lies beyond column IV");
      if (r.id == rid::kLabelSst && labelsst::Isst::get(r) >= stringCount) {
        damaged("a cell refers to a shared string that does not exist");
      }
      RowEntry& entry = rows[row];
      auto next = entry.cells.lower_bound(column);
      bool overlaps = next != entry.cells.end() && next->first <= last;
      if (next != entry.cells.begin() && std::prev(next)->second.lastColumn >= column) {
        overlaps = true;
      }
      if (overlaps) damaged("two records for one cell");
      CellUnit& unit = entry.cells[column];
      unit.lastColumn = last;
      unit.cell = std::move(r);
      owner = &unit.companions;
      continue;
    }
    owner->push_back(std::move(r));
  }
}

void SheetModel::takeHead(std::vector<Record> records) {
  for (auto& r : records) {
    if (r.depth == 1 && r.id == rid::kIndex) continue;  // its offsets go stale: dropped
    if (r.depth == 1 && r.id == rid::kColInfo) {
      if (r.data.size() < colinfo::kMinSize ||
          colinfo::ColFirst::get(r) > colinfo::ColLast::get(r)) {
        damaged("malformed COLINFO record");
      }
      if (colInfos.empty()) colInfoAt = head.size();
      colInfos.push_back(std::move(r));
      continue;
    }
    if (r.depth == 1 && r.id == rid::kDefColWidth && r.data.size() >= defcolwidth::kMinSize) {
      defaultColumnWidth = defcolwidth::CchDefColWidth::get(r);
    }
    if (r.depth == 1 && r.id == rid::kDimensions && colInfos.empty()) {
      colInfoAt = head.size();
    }
    head.push_back(std::move(r));
  }
  if (colInfos.empty() && colInfoAt == 0) colInfoAt = head.size();
  std::stable_sort(colInfos.begin(), colInfos.end(),
                   [](const Record& a, const Record& b) { return colFirst(a) < colFirst(b); });
}

SheetModel SheetModel::parse(std::vector<Record> records, std::size_t stringCount,
                             std::uint16_t defaultXf) {
  SheetModel sheet;
  sheet.defaultXf = defaultXf;
  if (records.front().data.size() < bof::kMinSize) damaged("short BOF record");
  sheet.isWorksheet = bof::Dt::get(records.front()) == kWorksheetSubstream;
  if (!sheet.isWorksheet) {
    sheet.head = std::move(records);
    return sheet;
  }

  CellTableFinder finder;
  for (std::size_t i = 0; i < records.size(); ++i) finder.add(i, records[i].id, records[i].depth);
  const auto [firstIndex, endIndex] = finder.bounds(records.size());
  const auto first = records.begin() + static_cast<std::ptrdiff_t>(firstIndex);
  const auto afterLast = records.begin() + static_cast<std::ptrdiff_t>(endIndex);
  sheet.takeHead(std::vector<Record>(std::make_move_iterator(records.begin()),
                                     std::make_move_iterator(first)));
  readCellTable(first, afterLast, stringCount, sheet.rows, sheet.leading);
  sheet.tail.assign(std::make_move_iterator(afterLast), std::make_move_iterator(records.end()));
  return sheet;
}

std::map<std::uint16_t, RowEntry> rowsOf(const KeptBlock& block) {
  std::vector<Record> records;
  RecordCursor cursor(block.bytes, 0);
  RecordView view;
  while (cursor.next(view)) records.push_back(copyRecord(block.bytes, view));
  std::map<std::uint16_t, RowEntry> rows;
  std::vector<Record> leading;  // a kept block starts with a ROW record: none
  readCellTable(records.begin(), records.end(), SIZE_MAX, rows, leading);
  return rows;
}

const KeptBlock* SheetModel::keptBlockOf(std::uint16_t row) const {
  auto it = std::upper_bound(keptBlocks.begin(), keptBlocks.end(), row,
                             [](std::uint16_t r, const KeptBlock& b) { return r < b.firstRow; });
  if (it == keptBlocks.begin()) return nullptr;
  --it;
  return row <= it->lastRow ? &*it : nullptr;
}

void SheetModel::explodeKept(std::uint16_t row) {
  const KeptBlock* block = keptBlockOf(row);
  if (block == nullptr) return;
  rows.merge(rowsOf(*block));
  keptBlocks.erase(keptBlocks.begin() + (block - keptBlocks.data()));
}

const CellUnit* SheetModel::unitAt(std::uint16_t row, std::uint16_t column) const {
  auto r = rows.find(row);
  if (r == rows.end()) return nullptr;
  auto c = r->second.cells.upper_bound(column);
  if (c == r->second.cells.begin()) return nullptr;
  --c;
  return c->second.lastColumn >= column ? &c->second : nullptr;
}

CellUnit* SheetModel::unitAt(std::uint16_t row, std::uint16_t column) {
  return const_cast<CellUnit*>(std::as_const(*this).unitAt(row, column));
}

CellValue SheetModel::value(std::uint16_t row, std::uint16_t column,
                            const SharedStrings& strings) const {
  if (const CellUnit* unit = unitAt(row, column)) {
    return cellValue(unit->cell.id, unit->cell.data, column, unit->companions, strings);
  }
  if (const KeptBlock* block = keptBlockOf(row)) {
    const auto blockRows = rowsOf(*block);
    const auto r = blockRows.find(row);
    if (r == blockRows.end()) return {};
    auto c = r->second.cells.upper_bound(column);
    if (c == r->second.cells.begin()) return {};
    --c;
    if (c->second.lastColumn < column) return {};
    return cellValue(c->second.cell.id, c->second.cell.data, column, c->second.companions, strings);
  }
  const AppendedRow* appended = appendedRow(row);
  if (appended == nullptr || column < appended->firstColumn || column > appended->lastColumn) {
    return {};
  }
  CellValue value;
  forEachRecord(std::span<const std::uint8_t>(appendedCells)
                    .subspan(appended->begin, appended->end - appended->begin),
                [&](std::uint16_t id, std::span<const std::uint8_t> body) {
                  if (cell::Col::get(body) == column)
                    value = cellValue(id, body, column, {}, strings);
                });
  return value;
}

namespace {

// The XF index of `column` in a cell record; a MULRK or MULBLANK holds one per column.
std::uint16_t ixfeOf(std::uint16_t id, std::span<const std::uint8_t> d, std::uint16_t column) {
  if (id == rid::kMulRk) {
    return getU16(d, mulrk::kRgrkrec + mulrk::kRkRecSize * (column - mulrk::ColFirst::get(d)));
  }
  if (id == rid::kMulBlank) {
    return getU16(d,
                  mulblank::kRgixfe + mulblank::kIxfeSize * (column - mulblank::ColFirst::get(d)));
  }
  return cell::Ixfe::get(d);
}

}  // namespace

std::optional<std::uint16_t> SheetModel::xfOf(std::uint16_t row, std::uint16_t column) const {
  if (const CellUnit* unit = unitAt(row, column)) {
    return ixfeOf(unit->cell.id, unit->cell.data, column);
  }
  if (const KeptBlock* block = keptBlockOf(row)) {
    const auto blockRows = rowsOf(*block);
    const auto r = blockRows.find(row);
    if (r == blockRows.end()) return std::nullopt;
    auto c = r->second.cells.upper_bound(column);
    if (c == r->second.cells.begin()) return std::nullopt;
    --c;
    if (c->second.lastColumn < column) return std::nullopt;
    return ixfeOf(c->second.cell.id, c->second.cell.data, column);
  }
  const AppendedRow* appended = appendedRow(row);
  if (appended == nullptr || column < appended->firstColumn || column > appended->lastColumn) {
    return std::nullopt;
  }
  std::optional<std::uint16_t> xf;
  forEachRecord(std::span<const std::uint8_t>(appendedCells)
                    .subspan(appended->begin, appended->end - appended->begin),
                [&](std::uint16_t id, std::span<const std::uint8_t> body) {
                  if (cell::Col::get(body) == column) xf = ixfeOf(id, body, column);
                });
  return xf;
}

std::optional<std::uint16_t> SheetModel::lastRowWithValue(std::uint16_t first, std::uint16_t last,
                                                          const SharedStrings& strings) const {
  const auto anyValue = [&](std::uint16_t from, std::uint16_t to, const auto& valueAt) {
    for (int c = std::max<int>(from, first); c <= std::min<int>(to, last); ++c) {
      if (holdsValue(valueAt(static_cast<std::uint16_t>(c)))) return true;
    }
    return false;
  };
  std::optional<std::uint16_t> found;
  for (auto it = appendedRows.rbegin(); it != appendedRows.rend() && !found; ++it) {
    const auto valueAt = [&](std::uint16_t c) { return value(it->row, c, strings); };
    if (!it->moved && anyValue(it->firstColumn, it->lastColumn, valueAt)) found = it->row;
  }
  // The rows of `rows` and of the kept blocks, from the last up, until one holds a value.
  const auto rowValue = [&](std::map<std::uint16_t, RowEntry>::const_reverse_iterator it) {
    for (const auto& [start, unit] : it->second.cells) {
      const auto valueAt = [&](std::uint16_t c) {
        return cellValue(unit.cell.id, unit.cell.data, c, unit.companions, strings);
      };
      if (anyValue(start, unit.lastColumn, valueAt)) return true;
    }
    return false;
  };
  auto it = rows.rbegin();
  auto block = keptBlocks.rbegin();
  while (it != rows.rend() || block != keptBlocks.rend()) {
    if (block != keptBlocks.rend() && (it == rows.rend() || block->lastRow > it->first)) {
      if (found && block->lastRow <= *found) break;
      const auto blockRows = rowsOf(*block);
      for (auto r = blockRows.rbegin(); r != blockRows.rend(); ++r) {
        if (found && r->first <= *found) break;
        if (rowValue(r)) return r->first;
      }
      ++block;
      continue;
    }
    if (found && it->first <= *found) break;
    if (rowValue(it)) return it->first;
    ++it;
  }
  return found;
}

void SheetModel::forEachValue(
    const SharedStrings& strings,
    const std::function<void(std::uint16_t row, std::uint16_t column, CellValue value)>& f) const {
  const auto appendedRowValues = [&](const AppendedRow& appended) {
    forEachRecord(std::span<const std::uint8_t>(appendedCells)
                      .subspan(appended.begin, appended.end - appended.begin),
                  [&](std::uint16_t id, std::span<const std::uint8_t> body) {
                    const std::uint16_t column = cell::Col::get(body);
                    CellValue value = cellValue(id, body, column, {}, strings);
                    if (holdsValue(value)) f(appended.row, column, std::move(value));
                  });
  };
  auto next = appendedRows.begin();
  const auto appendedBefore = [&](std::uint32_t limit) {
    for (; next != appendedRows.end() && next->row < limit; ++next) {
      if (!next->moved) appendedRowValues(*next);
    }
  };
  const auto rowValues = [&](std::uint16_t row, const RowEntry& entry) {
    for (const auto& [start, unit] : entry.cells) {
      for (std::uint32_t c = start; c <= unit.lastColumn; ++c) {
        const auto column = static_cast<std::uint16_t>(c);
        CellValue value = cellValue(unit.cell.id, unit.cell.data, column, unit.companions, strings);
        if (holdsValue(value)) f(row, column, std::move(value));
      }
    }
  };
  auto block = keptBlocks.begin();
  const auto keptBefore = [&](std::uint32_t limit) {
    for (; block != keptBlocks.end() && block->firstRow < limit; ++block) {
      for (const auto& [row, entry] : rowsOf(*block)) rowValues(row, entry);
    }
  };
  for (const auto& [row, entry] : rows) {
    keptBefore(row);
    appendedBefore(row);
    rowValues(row, entry);
  }
  keptBefore(UINT32_MAX);
  appendedBefore(UINT32_MAX);
}

void SheetModel::forEachError(const std::function<void(std::uint16_t row, std::uint16_t column,
                                                       std::uint8_t code)>& f) const {
  const auto rowErrors = [&f](std::uint16_t row, const RowEntry& entry) {
    for (const auto& [column, unit] : entry.cells) {
      if (const auto code = errorCode(unit.cell.id, unit.cell.data)) f(row, column, *code);
    }
  };
  // Row by row, whether a row was parsed or still lies in a block kept as it was read.
  auto block = keptBlocks.begin();
  const auto keptBefore = [&](std::uint32_t limit) {
    for (; block != keptBlocks.end() && block->firstRow < limit; ++block) {
      for (const auto& [row, entry] : rowsOf(*block)) rowErrors(row, entry);
    }
  };
  for (const auto& [row, entry] : rows) {
    keptBefore(row);
    rowErrors(row, entry);
  }
  keptBefore(UINT32_MAX);
}

const AppendedRow* SheetModel::appendedRow(std::uint16_t row) const {
  auto it = std::lower_bound(appendedRows.begin(), appendedRows.end(), row,
                             [](const AppendedRow& a, std::uint16_t r) { return a.row < r; });
  if (it == appendedRows.end() || it->row != row || it->moved) return nullptr;
  return &*it;
}

void SheetModel::moveToRows(std::uint16_t row) {
  const AppendedRow* found = appendedRow(row);
  if (found == nullptr) return;
  AppendedRow& appended = appendedRows[static_cast<std::size_t>(found - appendedRows.data())];
  RowEntry& entry = rows[row];
  forEachRecord(std::span<const std::uint8_t>(appendedCells)
                    .subspan(appended.begin, appended.end - appended.begin),
                [&](std::uint16_t id, std::span<const std::uint8_t> body) {
                  if (id == rid::kLabelSst) --appendedLabels;
                  const std::uint16_t column = cell::Col::get(body);
                  entry.cells[column] =
                      CellUnit{column, Record{id, Bytes(body.begin(), body.end()), {}, 1}, {}};
                });
  appended.moved = true;
}

void SheetModel::reserveAppended(std::size_t rowCount, std::size_t cells) {
  // Most new cells are LABELSST records of 14 bytes.
  constexpr std::size_t kLabelSstRecord = 4 + 10;
  appendedRows.reserve(appendedRows.size() + rowCount);
  appendedCells.reserve(appendedCells.size() + cells * kLabelSstRecord);
}

bool SheetModel::appendCell(std::uint16_t row, std::uint16_t column, std::uint16_t id,
                            std::span<const std::uint8_t> payload) {
  const bool inLastRow =
      !appendedRows.empty() && appendedRows.back().row == row && !appendedRows.back().moved;
  if (inLastRow && column <= appendedRows.back().lastColumn) return false;
  if (!inLastRow) {
    if (!rows.empty() && rows.rbegin()->first >= row) return false;
    if (!keptBlocks.empty() && keptBlocks.back().lastRow >= row) return false;
    if (!appendedRows.empty() && appendedRows.back().row >= row) return false;
  }
  const std::uint16_t format = formatFor(row, column);
  const std::size_t at = appendedCells.size();
  const std::size_t size = 6 + payload.size();
  appendedCells.resize(at + 4 + size);
  setU16(appendedCells, at, id);
  setU16(appendedCells, at + 2, static_cast<std::uint16_t>(size));
  const auto body = std::span<std::uint8_t>(appendedCells).subspan(at + 4);
  cell::Rw::set(body, row);
  cell::Col::set(body, column);
  cell::Ixfe::set(body, format);
  std::copy(payload.begin(), payload.end(), body.begin() + cell::kMinSize);
  if (id == rid::kLabelSst) ++appendedLabels;
  const auto end = static_cast<std::uint32_t>(appendedCells.size());
  if (inLastRow) {
    appendedRows.back().lastColumn = column;
    appendedRows.back().end = end;
  } else {
    appendedRows.push_back({row, column, column, false, static_cast<std::uint32_t>(at), end});
  }
  return true;
}

void SheetModel::explode(std::uint16_t row, std::uint16_t firstColumn) {
  auto& cells = rows[row].cells;
  CellUnit run = std::move(cells[firstColumn]);
  cells.erase(firstColumn);
  const Record& r = run.cell;
  const bool numbers = r.id == rid::kMulRk;
  const std::size_t each = numbers ? mulrk::kRkRecSize : mulblank::kIxfeSize;
  const std::size_t entries = numbers ? mulrk::kRgrkrec : mulblank::kRgixfe;
  for (std::uint16_t c = firstColumn; c <= run.lastColumn; ++c) {
    Record single{numbers ? rid::kRk : rid::kBlank, {}, {}, 1};
    putU16(single.data, row);
    putU16(single.data, c);
    // A single cell's format and value are its run entry's: RkRec is laid out as RK's tail.
    const auto at = static_cast<std::ptrdiff_t>(entries + each * (c - firstColumn));
    single.data.insert(single.data.end(), r.data.begin() + at,
                       r.data.begin() + at + static_cast<std::ptrdiff_t>(each));
    cells[c] = CellUnit{c, std::move(single), {}};
  }
  cells[run.lastColumn].companions = std::move(run.companions);
}

std::uint16_t SheetModel::formatFor(std::uint16_t row, std::uint16_t column) const {
  for (const auto& info : colInfos) {
    if (colFirst(info) <= column && column <= colLast(info)) return colinfo::Ixfe::get(info);
  }
  auto r = rows.find(row);
  if (r != rows.end() && r->second.row && (row::Flags::get(*r->second.row) & row::kGhostDirty)) {
    return row::Ixfe::get(*r->second.row) & 0x0FFF;
  }
  return defaultXf;
}

void SheetModel::put(std::uint16_t row, std::uint16_t column, std::uint16_t id,
                     std::span<const std::uint8_t> payload) {
  explodeKept(row);
  if (appendCell(row, column, id, payload)) return;
  moveToRows(row);
  CellUnit* unit = unitAt(row, column);
  if (unit != nullptr && unit->lastColumn != cell::Col::get(unit->cell)) {
    explode(row, cell::Col::get(unit->cell));
    unit = unitAt(row, column);
  }
  std::uint16_t format = formatFor(row, column);
  std::vector<Record> kept;
  if (unit != nullptr) {
    for (const auto& r : unit->companions) {
      if (r.id == rid::kShrFmla || r.id == rid::kArray || r.id == rid::kTable) {
        throw WorkbookError(ErrorKind::Unsupported,
                            "the cell is the anchor of a shared or array formula that other "
                            "cells use");
      }
    }
    format = cell::Ixfe::get(unit->cell);
    for (auto& r : unit->companions) {
      if (!isFormulaPart(r.id)) kept.push_back(std::move(r));
    }
  }
  Record cell{id, {}, {}, 1};
  cell.data.reserve(6 + payload.size());
  putU16(cell.data, row);
  putU16(cell.data, column);
  putU16(cell.data, format);
  cell.data.insert(cell.data.end(), payload.begin(), payload.end());
  rows[row].cells[column] = CellUnit{column, std::move(cell), std::move(kept)};
}

void SheetModel::putNumber(std::uint16_t row, std::uint16_t column, double number) {
  const auto bits = std::bit_cast<std::uint64_t>(number);
  std::array<std::uint8_t, 8> payload{};
  for (std::size_t i = 0; i < payload.size(); ++i) {
    payload[i] = static_cast<std::uint8_t>(bits >> (8 * i));
  }
  put(row, column, rid::kNumber, payload);
}

void SheetModel::putSharedString(std::uint16_t row, std::uint16_t column,
                                 std::uint32_t stringIndex) {
  const std::array<std::uint8_t, 4> payload = {
      static_cast<std::uint8_t>(stringIndex), static_cast<std::uint8_t>(stringIndex >> 8),
      static_cast<std::uint8_t>(stringIndex >> 16), static_cast<std::uint8_t>(stringIndex >> 24)};
  put(row, column, rid::kLabelSst, payload);
}

void SheetModel::putBoolean(std::uint16_t row, std::uint16_t column, bool value) {
  // BOOLERR: the value, then fError 0 (a boolean, not an error code).
  const std::array<std::uint8_t, 2> payload = {static_cast<std::uint8_t>(value ? 1 : 0), 0};
  put(row, column, rid::kBoolErr, payload);
}

void SheetModel::clear(std::uint16_t row, std::uint16_t column) {
  explodeKept(row);
  moveToRows(row);
  const CellUnit* unit = unitAt(row, column);
  if (unit == nullptr) return;
  const std::uint16_t format = cell::Ixfe::get(unit->cell);
  if (format != formatFor(row, column) || unit->lastColumn != column ||
      unit->cell.id == rid::kMulBlank) {
    // A formatted cell keeps its format as a blank cell, as Excel does.
    put(row, column, rid::kBlank, {});
    return;
  }
  put(row, column, rid::kBlank, {});
  auto& entry = rows[row];
  auto& companions = entry.cells[column].companions;
  entry.afterRow.insert(entry.afterRow.end(), std::make_move_iterator(companions.begin()),
                        std::make_move_iterator(companions.end()));
  entry.cells.erase(column);
}

std::optional<std::uint16_t> SheetModel::columnCoded(std::uint16_t column) const {
  for (const auto& info : colInfos) {
    if (colFirst(info) <= column && column <= colLast(info)) return colinfo::Coldx::get(info);
  }
  return std::nullopt;
}

void SheetModel::setColumnCoded(std::uint16_t column, std::uint16_t coldx) {
  auto covering = std::find_if(colInfos.begin(), colInfos.end(), [&](const Record& info) {
    return colFirst(info) <= column && column <= colLast(info);
  });
  Record single;
  if (covering == colInfos.end()) {
    if (colInfos.size() >= kMaxColInfos) {
      throw WorkbookError(ErrorKind::Unsupported, "a sheet holds at most 255 column formats");
    }
    single = Record{rid::kColInfo, {}, {}, 1};
    putU16(single.data, column);
    putU16(single.data, column);
    putU16(single.data, coldx);
    putU16(single.data, defaultXf);
    putU16(single.data, colinfo::kUserSet);
    putU16(single.data, 0);
  } else {
    const Record original = *covering;
    auto at = colInfos.erase(covering);
    std::vector<Record> pieces;
    if (colFirst(original) < column) {
      Record before = original;
      colinfo::ColLast::set(before, static_cast<std::uint16_t>(column - 1));
      pieces.push_back(std::move(before));
    }
    single = original;
    colinfo::ColFirst::set(single, column);
    colinfo::ColLast::set(single, column);
    colinfo::Coldx::set(single, coldx);
    colinfo::Flags::set(
        single, static_cast<std::uint16_t>((colinfo::Flags::get(single) & ~colinfo::kHidden) |
                                           colinfo::kUserSet));
    std::optional<Record> after;
    if (column < colinfo::ColLast::get(original)) {
      after = original;
      colinfo::ColFirst::set(*after, static_cast<std::uint16_t>(column + 1));
    }
    if (colInfos.size() + pieces.size() + 1 + (after ? 1 : 0) > kMaxColInfos) {
      colInfos.insert(at, original);
      throw WorkbookError(ErrorKind::Unsupported, "a sheet holds at most 255 column formats");
    }
    if (after) pieces.insert(pieces.begin(), std::move(*after));
    colInfos.insert(at, std::make_move_iterator(pieces.begin()),
                    std::make_move_iterator(pieces.end()));
  }
  colInfos.push_back(std::move(single));
  std::stable_sort(colInfos.begin(), colInfos.end(),
                   [](const Record& a, const Record& b) { return colFirst(a) < colFirst(b); });
}

std::size_t SheetModel::labelCount() const {
  std::size_t count = appendedLabels;
  for (const auto& block : keptBlocks) count += block.labels;
  for (const auto& [row, entry] : rows) {
    for (const auto& [column, unit] : entry.cells) {
      if (unit.cell.id == rid::kLabelSst) ++count;
    }
  }
  return count;
}

void SheetModel::setSelected(bool selected) {
  for (auto* part : {&head, &tail}) {
    for (auto& r : *part) {
      if (r.depth == 1 && r.id == rid::kWindow2 && r.data.size() >= window2::kMinSize) {
        const std::uint16_t flags = window2::Flags::get(r);
        window2::Flags::set(
            r, static_cast<std::uint16_t>(selected ? flags | window2::kSelectedAndPaged
                                                   : flags & ~window2::kSelectedAndPaged));
      }
    }
  }
}

void SheetModel::encode(StreamPieces& pieces) const {
  Bytes& out = pieces.bytes();
  if (!isWorksheet) {
    for (const auto& r : head) appendRecord(out, r);
    return;
  }
  // Extent of the cells, zero-based, end exclusive.
  std::uint32_t rowMin = UINT32_MAX, rowEnd = 0;
  std::uint16_t colMin = UINT16_MAX, colEnd = 0;
  const auto extend = [&](std::uint16_t row, std::uint16_t first, std::uint16_t last) {
    rowMin = std::min<std::uint32_t>(rowMin, row);
    rowEnd = std::max<std::uint32_t>(rowEnd, row + 1u);
    colMin = std::min(colMin, first);
    colEnd = std::max(colEnd, static_cast<std::uint16_t>(last + 1));
  };
  for (const auto& [row, entry] : rows) {
    if (!entry.cells.empty()) {
      extend(row, entry.cells.begin()->first, entry.cells.rbegin()->second.lastColumn);
    }
  }
  for (const auto& appended : appendedRows) {
    if (!appended.moved) extend(appended.row, appended.firstColumn, appended.lastColumn);
  }
  for (const auto& kept : keptBlocks) {
    if (kept.cellRowEnd == 0) continue;
    rowMin = std::min<std::uint32_t>(rowMin, kept.cellRowMin);
    rowEnd = std::max(rowEnd, kept.cellRowEnd);
    colMin = std::min(colMin, kept.colMin);
    colEnd = std::max(colEnd, kept.colEnd);
  }

  for (std::size_t i = 0; i <= head.size(); ++i) {
    if (i == colInfoAt) {
      for (const auto& info : colInfos) appendRecord(out, info);
    }
    if (i == head.size()) break;
    const Record& r = head[i];
    if (r.depth == 1 && r.id == rid::kDimensions && r.data.size() >= dimensions::kMinSize &&
        rowEnd > 0) {
      Record dims = r;
      const std::uint32_t oldMin = dimensions::RwMic::get(r), oldEnd = dimensions::RwMac::get(r);
      const std::uint16_t oldColMin = dimensions::ColMic::get(r);
      const std::uint16_t oldColEnd = dimensions::ColMac::get(r);
      const bool hadExtent = oldEnd > oldMin && oldColEnd > oldColMin;
      dimensions::RwMic::set(dims, hadExtent ? std::min(oldMin, rowMin) : rowMin);
      dimensions::RwMac::set(dims, hadExtent ? std::max(oldEnd, rowEnd) : rowEnd);
      dimensions::ColMic::set(dims, hadExtent ? std::min(oldColMin, colMin) : colMin);
      dimensions::ColMac::set(dims, hadExtent ? std::max(oldColEnd, colEnd) : colEnd);
      appendRecord(out, dims);
      continue;
    }
    appendRecord(out, r);
  }

  for (const auto& r : leading) appendRecord(out, r);
  // Rows of both kinds in row order, by blocks of 32: the blocks' ROW records, then their cells.
  struct BlockRow {
    std::uint16_t row;
    const RowEntry* entry;        // a row of `rows`, or
    const AppendedRow* appended;  // an appended row
  };
  std::vector<BlockRow> block;
  block.reserve(kRowsPerBlock);
  const std::span<const std::uint8_t> appendedBytes(appendedCells);
  auto flush = [&] {
    for (const auto& [row, entry, appended] : block) {
      if (appended != nullptr) {
        appendRowRecord(out, row, appended->firstColumn,
                        static_cast<std::uint16_t>(appended->lastColumn + 1));
      } else if (!entry->cells.empty()) {
        const std::uint16_t first = entry->cells.begin()->first;
        const auto end = static_cast<std::uint16_t>(entry->cells.rbegin()->second.lastColumn + 1);
        if (entry->row) {
          Record patched = *entry->row;
          const std::uint16_t oldFirst = row::ColMic::get(patched);
          const std::uint16_t oldEnd = row::ColMac::get(patched);
          const bool hadCells = oldEnd > oldFirst;
          row::ColMic::set(patched, hadCells ? std::min(oldFirst, first) : first);
          row::ColMac::set(patched, hadCells ? std::max(oldEnd, end) : end);
          appendRecord(out, patched);
        } else {
          appendRowRecord(out, row, first, end);
        }
      } else if (entry->row) {
        appendRecord(out, *entry->row);
      }
      if (entry != nullptr) {
        for (const auto& r : entry->afterRow) appendRecord(out, r);
      }
    }
    // Consecutive appended rows' cells lie back to back: one borrowed piece for all of them.
    std::size_t runBegin = 0, runEnd = 0;
    for (const auto& [row, entry, appended] : block) {
      if (appended != nullptr && appended->begin == runEnd && runEnd > runBegin) {
        runEnd = appended->end;
        continue;
      }
      if (runEnd > runBegin) pieces.borrow(appendedBytes.subspan(runBegin, runEnd - runBegin));
      runBegin = runEnd = 0;
      if (appended != nullptr) {
        runBegin = appended->begin;
        runEnd = appended->end;
        continue;
      }
      for (const auto& [column, unit] : entry->cells) {
        appendRecord(out, unit.cell);
        for (const auto& r : unit.companions) appendRecord(out, r);
      }
    }
    if (runEnd > runBegin) pieces.borrow(appendedBytes.subspan(runBegin, runEnd - runBegin));
    block.clear();
  };
  auto next = appendedRows.begin();
  const auto addAppendedBefore = [&](std::uint32_t limit) {
    for (; next != appendedRows.end() && next->row < limit; ++next) {
      if (next->moved) continue;
      block.push_back({next->row, nullptr, &*next});
      if (block.size() == kRowsPerBlock) flush();
    }
  };
  const auto addRow = [&](std::uint16_t row, const RowEntry& entry) {
    if (!entry.row && entry.cells.empty() && entry.afterRow.empty()) return;
    block.push_back({row, &entry, nullptr});
    if (block.size() == kRowsPerBlock) flush();
  };
  // A kept block goes out as read when its rows make a block of their own there: it starts one
  // and is full, or nothing follows it. Otherwise (rows were added before it) its rows are read
  // for the occasion and laid out like any others.
  std::vector<std::map<std::uint16_t, RowEntry>> readForTheOccasion;
  readForTheOccasion.reserve(keptBlocks.size());
  auto kept = keptBlocks.begin();
  const bool appendedAny = std::any_of(appendedRows.begin(), appendedRows.end(),
                                       [](const AppendedRow& a) { return !a.moved; });
  const auto addKeptBefore = [&](std::uint32_t limit) {
    for (; kept != keptBlocks.end() && kept->firstRow < limit; ++kept) {
      const bool last = std::next(kept) == keptBlocks.end() && !appendedAny &&
                        rows.upper_bound(kept->lastRow) == rows.end();
      if (block.empty() && (kept->rowCount == kRowsPerBlock || last)) {
        pieces.borrow(kept->bytes);
        continue;
      }
      readForTheOccasion.push_back(rowsOf(*kept));
      for (const auto& [row, entry] : readForTheOccasion.back()) addRow(row, entry);
    }
  };
  for (const auto& [row, entry] : rows) {
    addKeptBefore(row);
    addAppendedBefore(row);
    addRow(row, entry);
  }
  addKeptBefore(UINT32_MAX);
  addAppendedBefore(UINT32_MAX);
  flush();
  for (const auto& r : tail) appendRecord(out, r);
}

void SheetModel::placeStrings(std::span<const std::uint32_t> placed) {
  const auto place = [&placed](std::span<std::uint8_t> body) {
    const std::uint32_t index = labelsst::Isst::get(body);
    if ((index & SharedStrings::kPending) != 0) {
      labelsst::Isst::set(body, placed[index & ~SharedStrings::kPending]);
    }
  };
  for (auto& [row, entry] : rows) {
    for (auto& [column, unit] : entry.cells) {
      if (unit.cell.id == rid::kLabelSst) place(unit.cell.data);
    }
  }
  for (std::size_t at = 0; at < appendedCells.size();) {
    const std::uint16_t id = getU16(appendedCells, at);
    const std::uint16_t size = getU16(appendedCells, at + 2);
    if (id == rid::kLabelSst) place(std::span<std::uint8_t>(appendedCells).subspan(at + 4, size));
    at += 4 + std::size_t{size};
  }
}

}  // namespace curvestake::xls::detail
