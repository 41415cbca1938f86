#include "xls/new_workbook.h"

#include <initializer_list>

#include "xls/biff_string.h"

namespace curvestake::xls::detail {

namespace {

constexpr std::uint16_t kDefaultCellXf = 15;  // XFs 0-14 are styles; cells start at 15

Record rec(std::uint16_t id, Bytes data = {}) { return Record{id, std::move(data), {}, 1}; }

Record words(std::uint16_t id, std::initializer_list<std::uint16_t> values) {
  Bytes data;
  for (auto v : values) putU16(data, v);
  return rec(id, std::move(data));
}

Record bof(std::uint16_t type) {
  Bytes data;
  putU16(data, 0x0600);  // BIFF8
  putU16(data, type);
  putU16(data, 0x0DBB);  // build and year of the Excel 97 file format
  putU16(data, 0x07CC);
  putU32(data, 0);       // no file history
  putU32(data, 0x0006);  // lowest version that wrote it: BIFF8
  return rec(0x0809, std::move(data));
}

Record font() {
  // Arial 10: column widths are counted in its digit width.
  Bytes data;
  putU16(data, 200);     // twips
  putU16(data, 0);       // not italic, not struck out
  putU16(data, 0x7FFF);  // automatic colour
  putU16(data, 400);     // normal weight
  putU16(data, 0);       // no escapement
  putU8(data, 0);        // no underline
  putU8(data, 0);        // family
  putU8(data, 0);        // ANSI charset
  putU8(data, 0);
  writeShortUnicodeString(data, u"Arial");
  return rec(0x0031, std::move(data));
}

Record xf(std::uint16_t fontIndex, bool style, std::uint8_t usedAttributes) {
  Bytes data;
  putU16(data, fontIndex);
  putU16(data, 0);  // General number format
  putU16(data, style ? 0xFFF5 : 0x0001);  // style: locked, parent 0xFFF; cell: locked, parent 0
  putU8(data, 0x20);                      // bottom aligned
  putU8(data, 0);
  putU8(data, 0);
  putU8(data, usedAttributes);
  for (int i = 0; i < 8; ++i) putU8(data, 0);
  putU16(data, 0x20C0);  // automatic pattern colours
  return rec(0x00E0, std::move(data));
}

Record writeAccess() {
  Bytes data;
  writeUnicodeString(data, u"curvestake");
  data.resize(112, ' ');
  return rec(0x005C, std::move(data));
}

Record setup() {
  Bytes data;
  // Paper size unset, 100 % scale, first page 1, fit one page wide and high.
  for (std::uint16_t v : std::initializer_list<std::uint16_t>{0, 100, 1, 1, 1}) putU16(data, v);
  putU16(data, 0x0006);  // portrait; the printer fields hold no settings
  putU16(data, 0);
  putU16(data, 0);
  putF64(data, 0.5);  // header and footer margins, inches
  putF64(data, 0.5);
  putU16(data, 1);  // copies
  return rec(0x00A1, std::move(data));
}

}  // namespace

std::vector<Record> newWorksheetRecords(bool selected) {
  std::vector<Record> r;
  r.push_back(bof(0x0010));
  r.push_back(words(0x000D, {1}));    // CALCMODE automatic
  r.push_back(words(0x000C, {100}));  // CALCCOUNT
  r.push_back(words(0x000F, {1}));    // CALCREFMODE A1
  r.push_back(words(0x0011, {0}));    // CALCITER
  Bytes delta;
  putF64(delta, 0.001);
  r.push_back(rec(0x0010, delta));    // CALCDELTA
  r.push_back(words(0x005F, {1}));    // CALCSAVERECALC
  r.push_back(words(0x002A, {0}));    // PRINTROWCOL
  r.push_back(words(0x002B, {0}));    // PRINTGRID
  r.push_back(words(0x0082, {1}));    // GRIDSET
  r.push_back(words(0x0080, {0, 0, 0, 0}));  // GUTS
  r.push_back(words(0x0225, {0, 255}));      // DEFAULTROWHEIGHT 12.75 pt
  r.push_back(words(0x0081, {0x04C1}));      // WSBOOL
  r.push_back(rec(0x0014));                  // HEADER
  r.push_back(rec(0x0015));                  // FOOTER
  r.push_back(words(0x0083, {0}));           // HCENTER
  r.push_back(words(0x0084, {0}));           // VCENTER
  r.push_back(setup());
  r.push_back(words(rid::kDefColWidth, {8}));
  r.push_back(words(rid::kDimensions, {0, 0, 0, 0, 0, 0, 0}));
  // Exactly one sheet is selected, or Excel opens the sheets grouped.
  r.push_back(words(rid::kWindow2, {static_cast<std::uint16_t>(selected ? 0x06B6 : 0x00B6), 0, 0,
                                    0x0040, 0, 0, 0, 0, 0}));
  r.push_back(rec(rid::kEof));
  return r;
}

std::unique_ptr<WorkbookModel> newWorkbook(const std::vector<std::u16string>& sheetNames) {
  auto model = std::make_unique<WorkbookModel>();
  model->container.isStorage = true;
  model->container.children.push_back(CfbEntry{"Workbook", false, {}, {}, {}});
  model->defaultXf = kDefaultCellXf;

  auto& g = model->globals;
  g.push_back(bof(0x0005));
  g.push_back(words(0x00E1, {0x04B0}));  // INTERFACEHDR
  g.push_back(words(0x00C1, {0}));       // MMS
  g.push_back(rec(0x00E2));              // INTERFACEEND
  g.push_back(writeAccess());
  g.push_back(words(0x0042, {1200}));    // CODEPAGE: UTF-16
  g.push_back(words(0x0161, {0}));       // DSF: no Excel 5.0 copy
  Bytes tabs;
  for (std::size_t i = 0; i < sheetNames.size(); ++i) putU16(tabs, static_cast<std::uint16_t>(i + 1));
  g.push_back(rec(rid::kTabId, tabs));
  g.push_back(words(0x009C, {0x000E}));  // FNGROUPCOUNT
  // WINDOWPROTECT, PROTECT, PASSWORD, PROT4REV, PROT4REVPASS: nothing protected.
  for (std::uint16_t id : std::initializer_list<std::uint16_t>{0x0019, 0x0012, 0x0013, 0x01AF,
                                                               0x01BC}) {
    g.push_back(words(id, {0}));
  }
  // WINDOW1: position and size in twips, scroll bars and tabs shown, first sheet active.
  g.push_back(words(rid::kWindow1, {0x0168, 0x001E, 0x3A98, 0x2328, 0x0038, 0, 0, 1, 600}));
  g.push_back(words(0x0040, {0}));  // BACKUP
  g.push_back(words(0x008D, {0}));  // HIDEOBJ
  g.push_back(words(0x0022, {0}));  // DATE1904: 1900 date system
  g.push_back(words(0x000E, {1}));  // PRECISION: full
  g.push_back(words(0x01B7, {0}));  // REFRESHALL
  g.push_back(words(0x00DA, {0}));  // BOOKBOOL
  // Four fonts are mandatory and index 4 does not exist; the fifth makes index 5 valid.
  for (int i = 0; i < 5; ++i) g.push_back(font());
  g.push_back(xf(0, true, 0x00));
  for (std::uint16_t i = 1; i < 15; ++i) {
    g.push_back(xf(i <= 2 ? 1 : (i <= 4 ? 2 : 0), true, 0xF4));
  }
  g.push_back(xf(0, false, 0x00));
  g.push_back(words(0x0293, {0x8000, 0xFF00}));  // STYLE Normal: built-in 0, level 0xFF
  g.push_back(words(0x0160, {0}));               // USESELFS
  for (std::size_t i = 0; i < sheetNames.size(); ++i) g.push_back(rec(rid::kBoundSheet));
  g.push_back(words(0x008C, {1, 86}));  // COUNTRY: USA-style defaults, China's settings
  g.push_back(rec(rid::kSst));
  g.push_back(rec(rid::kEof));

  for (std::size_t i = 0; i < sheetNames.size(); ++i) {
    auto sheet = std::make_unique<SheetModel>(
        SheetModel::parse(newWorksheetRecords(i == 0), 0, kDefaultCellXf));
    sheet->name = sheetNames[i];
    model->sheets.push_back(std::move(sheet));
  }
  return model;
}

}  // namespace curvestake::xls::detail
