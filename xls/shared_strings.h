#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "xls/record.h"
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

  std::size_t size() const { return textEnds_.size(); }
  SharedString at(std::size_t index) const;
  // The index of a plain entry holding exactly this text, appended when missing.
  std::uint32_t indexOf(std::u16string_view text);

  // At least the bytes encode() appends, for reserving room.
  std::size_t encodedSizeBound() const;
  // Appends to `out` the SST record (with CONTINUEs) for `totalReferences` LABELSST cells and
  // its EXTSST; `streamPosition` is the stream position of the end of `out`.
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
    const std::size_t begin = index == 0 ? 0 : textEnds_[index - 1];
    return std::u16string_view(texts_).substr(begin, textEnds_[index] - begin);
  }
  void append(std::u16string_view text);

  // Every entry's text back to back, and where each ends: a table of hundreds of thousands of
  // stake texts takes two allocations instead of one per text.
  std::u16string texts_;
  // Stream positions are 32-bit, so a table past 4 G characters could never be saved anyway.
  std::vector<std::uint32_t> textEnds_;
  std::vector<Formatting> formatting_;  // by entry, ascending; most tables have none
  TextIndex plainIndex_;  // plain entries only: a rich or phonetic one is not the same text
};

}  // namespace curvestake::xls::detail
