#include "xls/workbook_model.h"

#include <algorithm>
#include <cctype>
#include <future>
#include <optional>
#include <string>

#include "xls/biff_string.h"
#include "xls/kept_sheet.h"
#include "xls/new_workbook.h"
#include "xls/record_fields.h"

namespace curvestake::xls::detail {

namespace {

// The workbook stream is padded to the mini-stream cutoff: some readers mishandle a workbook
// kept in the mini stream.
constexpr std::size_t kMinimumStreamSize = 4096;

[[noreturn]] void damaged(const std::string& what) {
  throw WorkbookError(ErrorKind::Damaged, "damaged workbook: " + what);
}

std::string lower(std::string_view name) {
  std::string out(name);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Entry names compare ignoring case in compound files, but libgsf's lookup does not.
std::size_t findEntry(const CfbEntry& root, std::string_view lowerName) {
  for (std::size_t i = 0; i < root.children.size(); ++i) {
    if (lower(root.children[i].name) == lowerName) return i;
  }
  return root.children.size();
}

void checkFirstBof(std::span<const std::uint8_t> stream) {
  if (stream.size() < 8) damaged("the workbook stream is too short");
  const std::uint16_t id = getU16(stream, 0);
  const std::uint16_t size = getU16(stream, 2);
  if (id == rid::kBof2 || id == rid::kBof3 || id == rid::kBof4) {
    throw WorkbookError(ErrorKind::OldBiffVersion, "the workbook is from Excel 4.0 or older");
  }
  if (id != rid::kBof || size < 4) damaged("the workbook stream does not start with a BOF record");
  const auto body = stream.subspan(4);
  const std::uint16_t version = bof::Vers::get(body);
  if (version == kBiff5Version) {
    throw WorkbookError(ErrorKind::OldBiffVersion, "the workbook is from Excel 5.0/95 (BIFF5)");
  }
  if (version != kBiff8Version || size < 16 || bof::Dt::get(body) != kGlobalsSubstream) {
    damaged("the first BOF record is not that of an Excel 97-2003 workbook");
  }
}

// The globals substream with its SST left in the stream: the SST record stands empty among
// the records, and `sstAt` is set to where it lies. None when the globals hold anything but one
// plain SST, or an embedded substream.
std::optional<std::vector<Record>> globalsKeepingStrings(std::span<const std::uint8_t> stream,
                                                         std::size_t& sstAt, std::size_t& end) {
  std::vector<Record> globals;
  RecordCursor cursor(stream, 0);
  RecordView r;
  bool sst = false;
  while (true) {
    if (!cursor.next(r)) return std::nullopt;
    if ((globals.empty()) != (r.id == rid::kBof)) return std::nullopt;
    if (r.id == rid::kSst) {
      if (sst) return std::nullopt;
      sst = true;
      sstAt = r.begin;
      globals.push_back(Record{rid::kSst, {}, {}, 1});
    } else {
      globals.push_back(copyRecord(stream, r));
    }
    if (r.id == rid::kEof) break;
  }
  end = cursor.position();
  if (!sst) return std::nullopt;
  return globals;
}

// Reads the stream into `model`: in full, or with the shared strings and the sheets' rows kept
// in the stream (`keep`), which gives nullptr when they cannot be kept.
// `file` is the bytes read; a stream copied out of them lies outside, and its passes hand back
// nothing.
std::unique_ptr<WorkbookModel> parseStream(std::span<const std::uint8_t> stream,
                                           std::unique_ptr<WorkbookModel> model, bool keep,
                                           const FileBytes* file = nullptr) {
  checkFirstBof(stream);
  std::vector<Record> globals;
  std::size_t sstAt = 0, globalsEnd = 0;
  if (keep) {
    auto kept = globalsKeepingStrings(stream, sstAt, globalsEnd);
    if (!kept) return nullptr;
    globals = std::move(*kept);
  } else {
    globals = readSubstream(stream, 0);
  }
  for (const auto& r : globals) {
    if (r.id == rid::kFilePass) {
      if (keep) return nullptr;
      throw WorkbookError(ErrorKind::Encrypted, "the workbook is encrypted (password-protected)");
    }
  }
  if (!keep) {
    for (const auto& r : globals) globalsEnd += encodedSize(r);
  }

  struct Placement {
    std::uint32_t start;
    std::size_t size;
  };
  std::vector<Placement> placements;
  int xfIndex = 0;
  bool defaultXfFound = false, sstFound = false;
  // A kept table of many records is walked on a thread of its own while the sheets are; they
  // bound their LABELSST indices by the count its walk then checks.
  std::future<std::optional<KeptStrings>> keptStrings;
  std::size_t keptCount = 0;
  for (auto& r : globals) {
    if (r.id == rid::kXf && !defaultXfFound && r.data.size() >= xf::kMinSize) {
      if ((xf::Flags::get(r) & xf::kFStyle) == 0) {
        model->defaultXf = static_cast<std::uint16_t>(xfIndex);
        defaultXfFound = true;
      }
      ++xfIndex;
    } else if (r.id == rid::kXf) {
      ++xfIndex;
    }
    if (r.id == rid::kSst && !sstFound) {
      RecordCursor cursor(stream, sstAt);
      RecordView sst;
      if (keep && cursor.next(sst) && sst.end == sst.begin + 4 + sst.body.size()) {
        // A table of one record is read whole as fast as it is kept.
        model->strings = SharedStrings::parse(copyRecord(stream, sst));
      } else if (keep) {
        if (sst.body.size() < 8) return nullptr;
        keptCount = getU32(sst.body, 4);
        keptStrings = std::async(std::launch::async,
                                 [stream, sstAt] { return KeptStrings::keep(stream, sstAt); });
      } else {
        model->strings = SharedStrings::parse(r);
      }
      r = Record{rid::kSst, {}, {}, 1};
      sstFound = true;
    }
  }
  if (!sstFound) {
    globals.insert(globals.end() - 1, Record{rid::kSst, {}, {}, 1});
  }
  std::erase_if(globals, [](const Record& r) { return r.id == rid::kExtSst; });
  // A second SST would be written twice.
  bool firstSst = true;
  std::erase_if(globals, [&](const Record& r) {
    if (r.id != rid::kSst) return false;
    if (firstSst) return firstSst = false;
    return true;
  });

  for (auto& r : globals) {
    if (r.id != rid::kBoundSheet) continue;
    if (r.data.size() < boundsheet::kMinSize) damaged("short BOUNDSHEET record");
    const std::uint32_t start = boundsheet::LbPlyPos::get(r);
    auto sheet = std::make_unique<SheetModel>();
    const std::uint8_t visibility = boundsheet::HsState::get(r);
    const std::uint8_t type = boundsheet::Dt::get(r);
    ByteReader in(std::span<const std::uint8_t>(r.data).subspan(boundsheet::kStName));
    std::u16string name = readShortUnicodeString(in);
    if (start < globalsEnd || start >= stream.size()) {
      if (keep) return nullptr;
      damaged("a sheet's position is outside the stream");
    }
    if (keep) {
      std::size_t end = 0;
      // Its pages come back when it is written; the shared strings stay, read again before.
      PassedPages pages = file != nullptr ? file->passFrom(stream.data() + start) : PassedPages();
      const std::size_t strings = keptStrings.valid() ? keptCount : model->strings.size();
      auto kept = keepSheet(stream, start, strings, model->defaultXf, end, pages);
      if (!kept) return nullptr;
      placements.push_back({start, end - start});
      *sheet = std::move(*kept);
    } else {
      std::vector<Record> records = readSubstream(stream, start);
      std::size_t size = 0;
      for (const auto& x : records) size += encodedSize(x);
      placements.push_back({start, size});
      *sheet = SheetModel::parse(std::move(records), model->strings.size(), model->defaultXf);
    }
    sheet->name = std::move(name);
    sheet->visibility = visibility;
    sheet->sheetType = type;
    model->sheets.push_back(std::move(sheet));
    r.data.clear();
    r.continues.clear();
  }
  if (model->sheets.empty()) {
    if (keep) return nullptr;
    damaged("the workbook has no sheets");
  }
  if (keptStrings.valid()) {
    auto kept = keptStrings.get();
    if (!kept) return nullptr;
    model->strings = SharedStrings::keep(std::move(*kept));
  }

  // Overlapping sheets would let a small file claim many copies of the same records.
  std::sort(placements.begin(), placements.end(),
            [](const Placement& a, const Placement& b) { return a.start < b.start; });
  for (std::size_t i = 0; i + 1 < placements.size(); ++i) {
    if (placements[i].start + placements[i].size > placements[i + 1].start) {
      if (keep) return nullptr;
      damaged("two sheets overlap in the workbook stream");
    }
  }

  for (const auto& r : globals) {
    if (r.id == rid::kWindow1 && r.data.size() >= window1::ItabCur::kEnd) {
      model->active =
          std::min<int>(window1::ItabCur::get(r), static_cast<int>(model->sheets.size()) - 1);
    }
  }
  model->globals = std::move(globals);
  return model;
}

// Excel 2.x to 5.0 could write a workbook as a bare record stream: its first record is a BOF
// (low byte 09), whose high byte gives the version.
void refuseBareRecordStream(std::span<const std::uint8_t> file) {
  if (file.size() >= 2 && file[0] == 0x09 &&
      (file[1] == 0x00 || file[1] == 0x02 || file[1] == 0x04 || file[1] == 0x08)) {
    throw WorkbookError(ErrorKind::NotCompoundFile,
                        "the file holds bare Excel 2.x-5.0 records without a compound file");
  }
}

// Whether the model writes exactly `stream`.
bool encodesTo(const WorkbookModel& model, std::span<const std::uint8_t> stream) {
  StreamPieces pieces;
  encodeWorkbookStream(model, pieces);
  if (pieces.size() != stream.size()) return false;
  std::size_t at = 0;
  bool same = true;
  writePieces(pieces.pieces(), [&](std::span<const std::uint8_t> bytes) {
    // A piece borrowed from the stream at its own place is the same without looking.
    if (same && bytes.data() != stream.data() + at) {
      same =
          std::equal(bytes.begin(), bytes.end(), stream.begin() + static_cast<std::ptrdiff_t>(at));
    }
    at += bytes.size();
  });
  return same;
}

}  // namespace

std::unique_ptr<WorkbookModel> readWorkbookFile(FileBytes file, Reading reading) {
  refuseBareRecordStream(file.view());
  auto model = std::make_unique<WorkbookModel>();
  model->container = readCompoundFile(file.view(), kMinimumStreamSize);
  const CfbEntry& root = model->container;
  const std::size_t workbook = findEntry(root, "workbook");
  const std::size_t book = findEntry(root, "book");
  if (workbook == root.children.size()) {
    if (book != root.children.size()) {
      throw WorkbookError(ErrorKind::OldBiffVersion,
                          "the workbook is from Excel 5.0/95 (Book stream, no Workbook stream)");
    }
    if (findEntry(root, "encryptedpackage") != root.children.size()) {
      throw WorkbookError(ErrorKind::Encrypted, "the file is a password-protected .xlsx workbook");
    }
    throw WorkbookError(ErrorKind::NoWorkbookStream,
                        "the compound file holds no workbook (another Office document?)");
  }
  if (book != root.children.size()) {
    throw WorkbookError(ErrorKind::OldBiffVersion,
                        "the file holds both an Excel 97 and an Excel 5.0/95 workbook; saving "
                        "would leave the older copy stale");
  }
  if (root.children[workbook].isStorage) damaged("\"Workbook\" is a storage, not a stream");
  model->workbookEntry = workbook;
  CfbEntry& entry = model->container.children[workbook];
  // The stream is viewed in the file, or was copied out of it when scattered there; either way
  // the model keeps those bytes while it keeps parts of them.
  Bytes stream = std::move(entry.data);
  const std::span<const std::uint8_t> view =
      entry.inPlace.empty() ? std::span<const std::uint8_t>(stream) : entry.inPlace;
  entry.data.clear();
  entry.inPlace = {};
  std::unique_ptr<WorkbookModel> kept;
  try {
    if (reading == Reading::KeepWhatCanBeKept) {
      kept = parseStream(view, std::make_unique<WorkbookModel>(), true, &file);
    }
  } catch (const WorkbookError&) {
    kept = nullptr;  // the full reading names what is wrong
  }
  // Kept only when it writes back exactly what a full reading would, which is the stream as it is.
  if (kept && encodesTo(*kept, view)) {
    kept->container = std::move(model->container);
    kept->workbookEntry = workbook;
    if (view.data() == stream.data()) {
      kept->sourceStream = std::move(stream);
    } else {
      kept->sourceFile = std::move(file);
    }
    return kept;
  }
  kept.reset();
  return parseStream(view, std::move(model), false);
}

SheetModel& insertWorksheet(WorkbookModel& model, std::size_t at, std::u16string name) {
  for (const auto& r : model.globals) {
    // Defined names and external references count sheets by position; a sheet put in front
    // would shift what they point at.
    if (r.id == rid::kExternSheet || r.id == rid::kName) {
      throw WorkbookError(ErrorKind::Unsupported,
                          "cannot add a sheet to a workbook whose names or formulas refer to "
                          "sheets by position");
    }
  }
  auto sheet = std::make_unique<SheetModel>(
      SheetModel::parse(newWorksheetRecords(true), 0, model.defaultXf));
  sheet->name = std::move(name);

  std::size_t seen = 0;
  for (auto it = model.globals.begin(); it != model.globals.end(); ++it) {
    if (it->id == rid::kBoundSheet && seen++ == at) {
      model.globals.insert(it, Record{rid::kBoundSheet, {}, {}, 1});
      break;
    }
  }
  for (auto& r : model.globals) {
    if (r.id == rid::kTabId && r.continues.empty() && r.data.size() % 2 == 0 &&
        r.data.size() / 2 == model.sheets.size()) {
      std::uint16_t next = 0;
      for (std::size_t i = 0; i < r.data.size(); i += 2) next = std::max(next, getU16(r.data, i));
      ++next;
      r.data.insert(r.data.begin() + static_cast<std::ptrdiff_t>(2 * at),
                    {static_cast<std::uint8_t>(next & 0xFF), static_cast<std::uint8_t>(next >> 8)});
    }
    if (r.id == rid::kWindow1 && r.data.size() >= window1::CtabSel::kEnd) {
      window1::ItabCur::set(r, static_cast<std::uint16_t>(at));
      window1::ItabFirst::set(r, 0);
      window1::CtabSel::set(r, 1);
    }
  }
  for (auto& s : model.sheets) s->setSelected(false);
  model.sheets.insert(model.sheets.begin() + static_cast<std::ptrdiff_t>(at), std::move(sheet));
  return *model.sheets[at];
}

void encodeWorkbookStream(const WorkbookModel& model, StreamPieces& stream) {
  std::uint32_t labels = 0;
  for (const auto& sheet : model.sheets) labels += static_cast<std::uint32_t>(sheet->labelCount());

  Bytes& out = stream.bytes();
  // Room for the new rows' ROW records at once: growing a buffer of megabytes step by step
  // would copy it over and over. Untouched capacity costs nothing.
  std::size_t appendedRows = 0;
  for (const auto& sheet : model.sheets) appendedRows += sheet->appendedRows.size();
  out.reserve(20 * appendedRows + 65536);
  // Where each BOUNDSHEET's lbPlyPos lies in the own buffer, to be set once the sheet is placed.
  std::vector<std::size_t> positionFields;
  std::size_t sheetIndex = 0;
  for (const auto& r : model.globals) {
    if (r.id == rid::kBoundSheet) {
      const SheetModel& sheet = *model.sheets.at(sheetIndex++);
      Bytes data(boundsheet::kStName);
      boundsheet::LbPlyPos::set(data, 0);  // patched below
      boundsheet::HsState::set(data, sheet.visibility);
      boundsheet::Dt::set(data, sheet.sheetType);
      writeShortUnicodeString(data, sheet.name);
      positionFields.push_back(out.size() + 4);  // the record's body
      appendRecord(out, rid::kBoundSheet, data);
    } else if (r.id == rid::kSst) {
      // Made as it is written: the table of a large sheet is megabytes.
      const SharedStrings& strings = model.strings;
      const std::size_t position = stream.size();
      stream.make(strings.encodedSize(), [&strings, labels, position](const PieceWriter& write) {
        strings.encode(labels, position, write);
      });
    } else {
      appendRecord(out, r);
    }
  }
  for (std::size_t i = 0; i < model.sheets.size(); ++i) {
    boundsheet::LbPlyPos::set(std::span<std::uint8_t>(out).subspan(positionFields.at(i)),
                              static_cast<std::uint32_t>(stream.size()));
    model.sheets[i]->encode(stream);
  }
  if (stream.size() < kMinimumStreamSize) {
    out.resize(out.size() + (kMinimumStreamSize - stream.size()), 0);
  }
}

namespace {

ReplacedStream replacedStream(const WorkbookModel& model, const StreamPieces& stream) {
  return ReplacedStream{model.workbookEntry, stream.pieces()};
}

}  // namespace

void settleStrings(WorkbookModel& model) {
  const std::vector<std::uint32_t> placed = model.strings.settle();
  if (placed.empty()) return;
  for (auto& sheet : model.sheets) sheet->placeStrings(placed);
}

Bytes encodeWorkbookFile(WorkbookModel& model) {
  settleStrings(model);
  StreamPieces stream;
  encodeWorkbookStream(model, stream);
  return writeCompoundFile(model.container, replacedStream(model, stream));
}

void writeWorkbookFile(std::FILE* file, WorkbookModel& model) {
  settleStrings(model);
  StreamPieces stream;
  encodeWorkbookStream(model, stream);
  // The pieces borrowed from the file are written in its order: each page goes back once written.
  PassedPages written = model.sourceFile.passFrom(model.sourceFile.view().data());
  ReplacedStream replaced = replacedStream(model, stream);
  replaced.written = &written;
  writeCompoundFile(file, model.container, replaced);
}

}  // namespace curvestake::xls::detail
