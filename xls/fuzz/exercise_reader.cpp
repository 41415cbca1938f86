#include "xls/fuzz/exercise_reader.h"

#include "xls/workbook.h"

namespace curvestake::xls {

bool exerciseReader(std::span<const std::uint8_t> bytes) {
  try {
    Workbook book = Workbook::fromBytes(bytes);
    for (int i = 0; i < book.sheetCount(); ++i) {
      Sheet sheet = book.sheetAt(i);
      const int last = sheet.lastUsedRow(1, 256);
      for (int row = 1; row <= last && row <= 256; ++row) {
        for (int column = 1; column <= 256; ++column) (void)sheet.value(row, column);
      }
      (void)sheet.columnWidth(1);
      try {
        sheet.setText(last + 1 > 65536 ? 1 : last + 1, 1, u"fuzz");
        sheet.setColumnWidth(3, 12);
      } catch (const WorkbookError&) {
        // chart sheets and formula anchors refuse changes; that is an answer too
      }
    }
    const auto saved = book.toBytes();
    Workbook again = Workbook::fromBytes(saved);
    (void)again.sheetCount();
    return true;
  } catch (const WorkbookError&) {
    return false;
  }
}

}  // namespace curvestake::xls
