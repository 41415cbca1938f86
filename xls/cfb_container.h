#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "xls/bytes.h"
#include "xls/passed_pages.h"
#include "xls/stream_pieces.h"

// The OLE2 compound file around the workbook, read and written through libgsf. It knows
// nothing of spreadsheets: it holds named streams and storages with their class ids.
namespace curvestake::xls::detail {

struct CfbEntry {
  std::string name;  // UTF-8, as the directory holds it (control characters kept)
  bool isStorage = false;
  std::array<std::uint8_t, 16> classId{};
  Bytes data;                      // streams
  std::vector<CfbEntry> children;  // storages
  // A stream left where the file holds it (data is then empty); see readCompoundFile.
  std::span<const std::uint8_t> inPlace;

  std::span<const std::uint8_t> bytes() const {
    return inPlace.empty() ? std::span<const std::uint8_t>(data) : inPlace;
  }
};

// Throws WorkbookError: NotCompoundFile or ZipPackage when the signature is wrong, Damaged when
// the container cannot be read whole. What a file without the signature holds is told apart
// only as far as containers go (empty, ZIP, HTML/XML); spreadsheet records are the workbook
// layer's to recognise.
CfbEntry readCompoundFile(std::span<const std::uint8_t> file);
// As above, but a root stream of at least `inPlaceFrom` bytes that the file holds in one run of
// sectors is not copied: its entry's inPlace views `file`, which must outlive the entry.
CfbEntry readCompoundFile(std::span<const std::uint8_t> file, std::size_t inPlaceFrom);

// The file bytes; each stream is written and closed before the next one starts.
Bytes writeCompoundFile(const CfbEntry& root);

// A root stream whose bytes are given as pieces held elsewhere, in place of its entry's data.
struct ReplacedStream {
  std::size_t child = 0;  // index among the root's children
  Pieces pieces;
  PassedPages* written = nullptr;  // told of each piece once written, when set
};

// As writeCompoundFile, but for the replaced stream.
Bytes writeCompoundFile(const CfbEntry& root, const ReplacedStream& replaced);
// The same bytes written to `file` at its current position, which must be the start; the file
// is flushed but stays open. Throws WorkbookError(Io) when a write fails.
void writeCompoundFile(std::FILE* file, const CfbEntry& root, const ReplacedStream& replaced);

}  // namespace curvestake::xls::detail
