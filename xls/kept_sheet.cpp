#include "xls/kept_sheet.h"

#include <array>
#include <vector>

#include "xls/cell_records.h"

namespace curvestake::xls::detail {

namespace {

// Follows a cell table record by record, cutting it into kept blocks and checking that each is
// what encode() writes for its rows: 32 ROW records (fewer only in the last block) in ascending
// order, then their cells in row and column order, each row's ROW record spanning its cells.
class BlockScanner {
 public:
  BlockScanner(std::span<const std::uint8_t> stream, std::size_t stringCount,
               std::vector<KeptBlock>& blocks)
      : stream_(stream), stringCount_(stringCount), blocks_(blocks) {}

  // False when the record does not fit the layout.
  bool add(const RecordView& r) {
    if (r.id == rid::kRow) return row(r);
    if (isCell(r.id)) return cell(r);
    // Records of a formula or unknown ones travel with the ROW or cell before them.
    return open_ && r.id != rid::kDbCell && r.id != rid::kBof && r.id != rid::kEof;
  }
  // The table ends where the record at `end` begins.
  bool finish(std::size_t end) { return !open_ || close(end); }

 private:
  struct Row {
    std::uint16_t row;
    std::uint16_t colMic;
    std::uint16_t colMac;
    std::uint16_t firstColumn = 0;
    std::uint32_t endColumn = 0;  // 0: no cells
  };

  bool row(const RecordView& r) {
    if (r.body.size() < row::kMinSize) return false;
    const std::uint16_t number = row::Rw::get(r.body);
    if (anyRow_ && number <= lastRow_) return false;
    anyRow_ = true;
    lastRow_ = number;
    if (!open_) {
      start(r.begin);
    } else if (inCells_ || count_ == kRowsPerBlock) {
      if (count_ != kRowsPerBlock || !close(r.begin)) return false;
      start(r.begin);
    }
    rows_[count_++] = Row{number, row::ColMic::get(r.body), row::ColMac::get(r.body)};
    return true;
  }

  bool cell(const RecordView& r) {
    if (!open_ || r.body.size() < minimumSize(r.id)) return false;
    inCells_ = true;
    const std::uint16_t number = cell::Rw::get(r.body);
    const std::uint16_t column = cell::Col::get(r.body);
    std::uint16_t last = column;
    if (r.id == rid::kMulRk || r.id == rid::kMulBlank) {
      last = runColLast(r.body);
      const std::size_t each = r.id == rid::kMulRk ? mulrk::kRkRecSize : mulblank::kIxfeSize;
      if (last < column || r.body.size() != mulrk::kRgrkrec + each * (last - column + 1u) + 2) {
        return false;
      }
    }
    if (last > kMaxColumn) return false;
    if (r.id == rid::kLabelSst) {
      if (labelsst::Isst::get(r.body) >= stringCount_) return false;
      ++labels_;
    }
    if (number < cellRow_ || (number == cellRow_ && column < cellEnd_)) return false;
    while (at_ < count_ && rows_[at_].row < number) ++at_;
    if (at_ == count_ || rows_[at_].row != number) return false;
    Row& row = rows_[at_];
    if (row.endColumn == 0) row.firstColumn = column;
    row.endColumn = last + 1u;
    cellRow_ = number;
    cellEnd_ = last + 1u;
    if (cellRowEnd_ == 0) cellRowMin_ = number;
    cellRowEnd_ = number + 1u;
    colMin_ = std::min(colMin_, column);
    colEnd_ = std::max<std::uint16_t>(colEnd_, static_cast<std::uint16_t>(last + 1));
    return true;
  }

  void start(std::size_t at) {
    open_ = true;
    inCells_ = false;
    begin_ = at;
    count_ = at_ = 0;
    labels_ = 0;
    cellRow_ = 0;
    cellEnd_ = 0;
    cellRowMin_ = 0;
    cellRowEnd_ = 0;
    colMin_ = UINT16_MAX;
    colEnd_ = 0;
  }

  bool close(std::size_t end) {
    // encode() widens a ROW record to its cells; one that already spans them stays as it is.
    for (std::size_t i = 0; i < count_; ++i) {
      const Row& r = rows_[i];
      if (r.endColumn == 0) continue;
      if (r.colMac <= r.colMic || r.colMic > r.firstColumn || r.colMac < r.endColumn) return false;
    }
    KeptBlock block;
    block.bytes = stream_.subspan(begin_, end - begin_);
    block.firstRow = rows_[0].row;
    block.lastRow = rows_[count_ - 1].row;
    block.rowCount = static_cast<std::uint16_t>(count_);
    block.labels = labels_;
    if (cellRowEnd_ > 0) {
      block.cellRowMin = cellRowMin_;
      block.cellRowEnd = cellRowEnd_;
      block.colMin = colMin_;
      block.colEnd = colEnd_;
    }
    blocks_.push_back(block);
    open_ = false;
    return true;
  }

  std::span<const std::uint8_t> stream_;
  std::size_t stringCount_;
  std::vector<KeptBlock>& blocks_;
  bool anyRow_ = false;
  std::uint16_t lastRow_ = 0;
  bool open_ = false;
  bool inCells_ = false;
  std::size_t begin_ = 0;
  std::array<Row, kRowsPerBlock> rows_{};
  std::size_t count_ = 0;
  std::size_t at_ = 0;  // the row the cells have reached
  std::uint32_t labels_ = 0;
  std::uint32_t cellRow_ = 0, cellEnd_ = 0;  // the last cell's row and column end
  std::uint16_t cellRowMin_ = 0;
  std::uint32_t cellRowEnd_ = 0;
  std::uint16_t colMin_ = UINT16_MAX, colEnd_ = 0;
};

}  // namespace

std::optional<SheetModel> keepSheet(std::span<const std::uint8_t> stream, std::size_t start,
                                    std::size_t stringCount, std::uint16_t defaultXf,
                                    std::size_t& end, PassedPages& pages) {
  SheetModel sheet;
  sheet.defaultXf = defaultXf;
  RecordCursor cursor(stream, start);
  RecordView r;
  if (!cursor.next(r) || r.id != rid::kBof || r.body.size() < bof::kMinSize) return std::nullopt;
  sheet.isWorksheet = bof::Dt::get(r.body) == kWorksheetSubstream;
  // One pass: records go to the head until the cell table starts; after it, records that are
  // not part of a table wait until the next table record shows they travel with its rows, or
  // the EOF shows they begin the tail.
  std::vector<Record> head{copyRecord(stream, r)};
  std::vector<RecordView> waiting;
  CellTableFinder finder;
  finder.add(0, r.id, 1);
  std::size_t count = 1;
  bool inTable = false;
  BlockScanner blocks(stream, stringCount, sheet.keptBlocks);
  while (true) {
    if (!cursor.next(r) || r.id == rid::kBof) return std::nullopt;  // no embedded substreams
    pages.passed(stream.data() + r.begin);
    finder.add(count++, r.id, 1);
    const bool tableRecord =
        r.id == rid::kRow || r.id == rid::kDbCell || isCell(r.id) || isFormulaPart(r.id);
    if (sheet.isWorksheet && tableRecord) {
      if (!inTable && r.id != rid::kRow) return std::nullopt;
      inTable = true;
      for (const RecordView& w : waiting) {
        if (!blocks.add(w)) return std::nullopt;
      }
      waiting.clear();
      if (!blocks.add(r)) return std::nullopt;
    } else if (inTable) {
      waiting.push_back(r);
    } else {
      head.push_back(copyRecord(stream, r));
    }
    if (r.id == rid::kEof) break;
  }
  end = cursor.position();
  pages.finish(stream.data() + end);
  if (!sheet.isWorksheet) {
    sheet.head = std::move(head);
    return sheet;
  }
  if (inTable) {
    if (!blocks.finish(waiting.front().begin)) return std::nullopt;
    for (const RecordView& w : waiting) sheet.tail.push_back(copyRecord(stream, w));
  } else {
    // No cell table: the head splits where parse would put an empty one.
    const auto split = static_cast<std::ptrdiff_t>(finder.bounds(count).first);
    sheet.tail.assign(std::make_move_iterator(head.begin() + split),
                      std::make_move_iterator(head.end()));
    head.erase(head.begin() + split, head.end());
  }
  sheet.takeHead(std::move(head));
  return sheet;
}

}  // namespace curvestake::xls::detail
