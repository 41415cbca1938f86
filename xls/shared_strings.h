#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "xls/record.h"
#include "xls/stream_pieces.h"
#include "xls/text_index.h"

// The shared string table (SST) and its index (EXTSST). Entries read from a file keep their
// formatting runs and East Asian phonetic data byte for byte; new texts are appended, so every
// index a LABELSST record holds stays valid.
namespace curvestake::xls::detail {

// One entry as the table gives it out; the text is a view into the table, valid until the
// table next changes.
struct SharedString {
  std::u16string_view text;
  Bytes runs;      // cRun × 4 bytes (character index, font index)
  Bytes phonetic;  // ExtRst, cbExtRst bytes
  bool rich = false;
  bool hasPhonetic = false;
};

class SharedStrings {
 public:
  // The SST record with its CONTINUE records.
  static SharedStrings parse(const Record& sst);

  std::size_t size() const { return textBegins_.size(); }
  SharedString at(std::size_t index) const;
  // The index of a plain entry holding exactly this text, appended when missing.
  std::uint32_t indexOf(std::u16string_view text);
  // indexOf for each text in order, into `indices` (as many); faster for many texts at once.
  void indicesOf(std::span<const std::u16string_view> texts, std::span<std::uint32_t> indices);
  // Makes room at once for `count` more entries, so that a large table's index is not rebuilt
  // step by step as it grows.
  void reserve(std::size_t count);

  // The bytes encode() gives: the SST record with its CONTINUEs and the EXTSST record.
  std::size_t encodedSize() const;
  // Hands to `write`, in pieces of whole records, the SST record (with CONTINUEs) for
  // `totalReferences` LABELSST cells and its EXTSST; the SST starts at `streamPosition`.
  void encode(std::uint32_t totalReferences, std::size_t streamPosition,
              const PieceWriter& write) const;
  // As above, appended to `out`.
  void encode(std::uint32_t totalReferences, std::size_t streamPosition, Bytes& out) const;

 private:
  // The formatting of a rich or phonetic entry, kept byte for byte.
  struct Formatting {
    std::size_t entry = 0;
    Bytes runs;
    Bytes phonetic;
    bool rich = false;
    bool hasPhonetic = false;
  };

  std::u16string_view textAt(std::size_t index) const {
    const std::uint32_t begin = textBegins_[index];
    return {chunks_[begin / kChunkUnits].get() + begin % kChunkUnits, textLengths_[index]};
  }
  void append(std::u16string_view text);
  std::size_t bucketSize() const;  // entries per EXTSST bucket
  template <typename Layout>
  std::size_t layOut(std::uint32_t totalReferences, Layout& layout) const;
  std::uint32_t indexOf(std::u16string_view text, std::uint32_t hash);

  // Every entry's text back to back in chunks that never move once made: a table of hundreds of
  // thousands of stake texts takes a few allocations instead of one per text, and no text is
  // copied again as the table grows. The first chunks are small, so that a small table takes
  // little memory; each position has room for a chunk of kChunkUnits. An entry holds at most
  // 65535 characters (its count is 16-bit), so a text always fits in a chunk of that size.
  static constexpr std::size_t kChunkUnits = std::size_t{1} << 19;
  static constexpr std::size_t kFirstChunkUnits = std::size_t{1} << 12;
  // Positions are 32-bit: stream positions are too, so a larger table could never be saved.
  static constexpr std::size_t kMaxChunks = (std::size_t{1} << 32) / kChunkUnits;
  std::vector<std::unique_ptr<char16_t[]>> chunks_;
  std::size_t lastChunkUsed_ = 0;  // units used in the last chunk
  std::size_t lastChunkSize_ = 0;
  std::size_t totalUnits_ = 0;
  std::vector<std::uint32_t> textBegins_;  // chunk × kChunkUnits + offset
  std::vector<std::uint16_t> textLengths_;
  std::vector<Formatting> formatting_;  // by entry, ascending; most tables have none
  TextIndex plainIndex_;  // plain entries only: a rich or phonetic one is not the same text
};

}  // namespace curvestake::xls::detail
