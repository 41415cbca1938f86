#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "xls/column_width.h"
#include "xls/record.h"
#include "xls/workbook.h"
#include "xls/workbook_model.h"

// A workbook this component wrote is read with its rows and shared strings kept as bytes. Every
// change to it must give exactly the file the full reading, which models every cell, gives for
// the same change: that reading is the reference here.
namespace curvestake::xls {
namespace {

using detail::Bytes;
using detail::Reading;

// One change as the stake workbook makes them; rows and columns from 1.
struct Edit {
  enum Kind { Text, Number, Clear, Width } kind;
  int sheet;
  int row;
  int column;
  std::u16string text;
  double number = 0;  // the number, or the width in characters
};
Edit text(int sheet, int row, int column, std::u16string t) {
  return {Edit::Text, sheet, row, column, std::move(t)};
}
Edit number(int sheet, int row, int column, double n) {
  return {Edit::Number, sheet, row, column, {}, n};
}

void apply(detail::WorkbookModel& model, const Edit& edit) {
  detail::SheetModel& sheet = *model.sheets.at(static_cast<std::size_t>(edit.sheet));
  const auto row = static_cast<std::uint16_t>(edit.row - 1);
  const auto column = static_cast<std::uint16_t>(edit.column - 1);
  switch (edit.kind) {
    case Edit::Text:
      sheet.putSharedString(row, column, model.strings.indexOf(edit.text));
      break;
    case Edit::Number:
      sheet.putNumber(row, column, edit.number);
      break;
    case Edit::Clear:
      sheet.clear(row, column);
      break;
    case Edit::Width:
      sheet.setColumnCoded(column, detail::coldxFromCharacters(edit.number));
      break;
  }
}

// The file after the edits, read one way or the other.
Bytes edited(const Bytes& file, Reading reading, const std::vector<Edit>& edits) {
  auto model = detail::readWorkbookFile(detail::FileBytes::copyOf(file), reading);
  EXPECT_EQ(detail::keepsWhatItRead(*model), reading == Reading::KeepWhatCanBeKept);
  for (const Edit& edit : edits) apply(*model, edit);
  return detail::encodeWorkbookFile(*model);
}

std::u16string latin(int row, int column) {
  std::string text = "K" + std::to_string(row / 1000) + "+" + std::to_string(row % 1000) + "." +
                     std::to_string(column);
  return std::u16string(text.begin(), text.end());
}

// Two-byte texts of several lengths, so that the table's records end inside some of them.
std::u16string chinese(int row, int column) {
  std::u16string text(static_cast<std::size_t>(1 + (row * 7 + column) % 23), u'桩');
  return text + latin(row, column);
}

// Sheet1 holds `rows` rows of nine texts (none in row `gap`) and a number in AA100, Sheet2 a
// few texts; the shared string table runs over many CONTINUE records.
Bytes grownWorkbook(int rows, int gap = 0) {
  Workbook book = Workbook::create();
  Sheet sheet = book.sheetAt(0);
  for (int row = 1; row <= rows; ++row) {
    if (row == gap) continue;
    for (int column = 1; column <= 9; ++column) {
      sheet.setText(row, column, column % 3 == 2 ? chinese(row, column) : latin(row, column));
    }
  }
  sheet.setNumber(100, 27, rows + 2);
  for (int column = 1; column <= 9; ++column) sheet.setColumnWidth(column, 11);
  book.sheetAt(1).setText(3, 2, u"另一张表");
  book.sheetAt(1).setText(40, 1, latin(5, 5));
  return book.toBytes();
}

// A block as an export writes it below row `last`: title, nine headings and `rows` rows whose
// texts repeat the table's own (found in the table, wherever its records cut them) or are new,
// then the next-row cell.
std::vector<Edit> blockBelow(int last, int rows, bool newTexts) {
  std::vector<Edit> edits;
  edits.push_back(text(0, last + 2, 2, u"圆曲线里程坐标数据记录   11-14-2023   22:13:20"));
  for (int column = 1; column <= 9; ++column) {
    edits.push_back(text(0, last + 3, column, u"标题" + latin(0, column)));
  }
  for (int row = 1; row <= rows; ++row) {
    for (int column = 1; column <= 9; ++column) {
      const int source = newTexts ? 5000 + row : 1 + (row * 37) % 900;
      edits.push_back(text(0, last + 3 + row, column,
                           column % 3 == 2 ? chinese(source, column) : latin(source, column)));
    }
  }
  edits.push_back(number(0, 100, 27, last + 4 + rows));
  return edits;
}

struct Case {
  const char* name;
  std::function<Bytes()> workbook;
  std::vector<Edit> edits;
};

TEST(KeptAppend, EveryChangeGivesTheFileTheFullReadingGives) {
  const auto grown = [] { return grownWorkbook(1000); };
  std::vector<Edit> widths = blockBelow(1000, 3, false);
  // A table of 72 000 texts is looked through in two halves at once: the block repeats texts
  // from both, and from where they meet.
  std::vector<Edit> fromBothHalves = blockBelow(8000, 2, true);
  for (const int row : {3, 3999, 4000, 4001, 7999}) {
    fromBothHalves.push_back(text(0, 8010, row % 9 + 1, latin(row, 1)));
    fromBothHalves.push_back(text(0, 8011, row % 9 + 1, chinese(row, 2)));
  }
  for (int column = 1; column <= 9; ++column) {
    widths.push_back({Edit::Width, 0, 1, column, {}, 9.0 + column});
  }
  const Case cases[] = {
      {"a block of known texts below the rows", grown, blockBelow(1000, 20, false)},
      // The new texts fill the table's last record and run into new CONTINUE records.
      {"new texts past the last record's limit", grown, blockBelow(1000, 600, true)},
      {"only the next-row cell, inside a kept block", grown, {number(0, 100, 27, 42)}},
      {"a cell of a kept block changes its size",
       grown,
       {text(0, 100, 27, u"下一行"), {Edit::Clear, 0, 200, 3, {}, 0}, number(0, 201, 9, 1.5)}},
      {"a row put between kept blocks",
       [] { return grownWorkbook(1000, 500); },
       {text(0, 500, 1, latin(500, 1)), text(0, 1003, 1, u"尾")}},
      {"the last block full, new rows start the next", [] { return grownWorkbook(64); },
       blockBelow(64, 5, false)},
      {"the first block on an almost empty sheet", [] { return grownWorkbook(0); },
       blockBelow(0, 10, true)},
      {"column widths with the block", grown, widths},
      {"a large table looked through in halves", [] { return grownWorkbook(8000); },
       fromBothHalves},
      {"another sheet and the first row",
       grown,
       {text(1, 41, 1, latin(7, 7)), text(1, 3, 2, u"换"), text(0, 1, 1, u"首")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes file = c.workbook();
    const Bytes kept = edited(file, Reading::KeepWhatCanBeKept, c.edits);
    EXPECT_TRUE(kept == edited(file, Reading::InFull, c.edits));
    // And the component reads the changed cells back.
    Workbook again = Workbook::fromBytes(kept);
    std::map<std::tuple<int, int, int>, CellValue> last;
    for (const Edit& e : c.edits) {
      if (e.kind == Edit::Width) continue;
      CellValue value;
      if (e.kind == Edit::Text) value = e.text;
      if (e.kind == Edit::Number) value = e.number;
      last[{e.sheet, e.row, e.column}] = value;
    }
    for (const auto& [at, value] : last) {
      const auto [sheet, row, column] = at;
      EXPECT_EQ(again.sheetAt(sheet).value(row, column), value) << row << "," << column;
    }
  }
}

TEST(KeptAppend, AnotherProgramsWorkbookIsReadInFullUntilThisComponentHasSavedIt) {
  std::ifstream in(std::filesystem::path(WORKBOOK_TEST_DATA) / "user_content.xls",
                   std::ios::binary);
  const Bytes original((std::istreambuf_iterator<char>(in)), {});
  EXPECT_FALSE(
      detail::keepsWhatItRead(*detail::readWorkbookFile(detail::FileBytes::copyOf(original))));
  // Saved once, its formulas, merged cells, notes and styles travel in a layout that is kept.
  const Bytes saved = Workbook::fromBytes(original).toBytes();
  Workbook book = Workbook::fromBytes(saved);
  std::vector<Edit> edits;
  for (int sheet = 0; sheet < book.sheetCount(); ++sheet) {
    const int last = book.sheetAt(sheet).lastUsedRow(1, 256);
    edits.push_back(text(sheet, last + 2, 1, u"追加"));
    edits.push_back(number(sheet, last + 2, 3, 2.25));
    edits.push_back(number(sheet, 2, 27, 7));
  }
  EXPECT_TRUE(edited(saved, Reading::KeepWhatCanBeKept, edits) ==
              edited(saved, Reading::InFull, edits));
}

// Each ROW record and cell record of the workbook stream, with the records that travel with it,
// by sheet and row.
std::map<std::pair<int, int>, Bytes> rowRecords(const Bytes& file) {
  const auto root = detail::readCompoundFile(file);
  const Bytes& stream = root.children.at(0).data;
  std::map<std::pair<int, int>, Bytes> rows;
  detail::RecordCursor cursor(stream, 0);
  detail::RecordView r;
  int substream = -1;
  Bytes* current = nullptr;
  while (cursor.next(r)) {
    if (r.id == detail::rid::kBof) ++substream;
    const bool rowOrCell =
        r.id == detail::rid::kRow || r.id == detail::rid::kLabelSst || r.id == detail::rid::kNumber;
    if (rowOrCell) current = &rows[{substream, detail::getU16(r.body, 0)}];
    if (rowOrCell || (current != nullptr && r.id == detail::rid::kContinue)) {
      current->insert(current->end(), stream.begin() + static_cast<std::ptrdiff_t>(r.begin),
                      stream.begin() + static_cast<std::ptrdiff_t>(r.end));
    } else {
      current = nullptr;
    }
  }
  return rows;
}

TEST(KeptAppend, RowsAboveTheBlockKeepTheirBytes) {
  const Bytes file = grownWorkbook(1000);
  const auto before = rowRecords(file);
  const auto after =
      rowRecords(edited(file, Reading::KeepWhatCanBeKept, blockBelow(1000, 20, false)));
  for (const auto& [at, bytes] : before) {
    if (at.first == 1 && at.second == 99) continue;  // AA100, the next-row cell
    EXPECT_TRUE(after.at(at) == bytes) << "sheet " << at.first << " row " << at.second + 1;
  }
  EXPECT_EQ(after.size(), before.size() + 21 + 1);  // title, headings and 20 rows; row 1001 empty
}

}  // namespace
}  // namespace curvestake::xls
