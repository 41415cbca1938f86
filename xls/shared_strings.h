#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "xls/record.h"
#include "xls/text_index.h"

// The shared string table (SST) and its index (EXTSST). Entries read from a file keep their
// formatting runs and East Asian phonetic data byte for byte; new texts are appended, so every
// index a LABELSST record holds stays valid.
namespace curvestake::xls::detail {

struct SharedString {
  std::u16string text;
  Bytes runs;      // cRun × 4 bytes (character index, font index)
  Bytes phonetic;  // ExtRst, cbExtRst bytes
  bool rich = false;
  bool hasPhonetic = false;
};

class SharedStrings {
 public:
  // The SST record with its CONTINUE records.
  static SharedStrings parse(const Record& sst);

  std::size_t size() const { return entries_.size(); }
  const SharedString& at(std::size_t index) const { return entries_[index]; }
  // The index of a plain entry holding exactly this text, appended when missing.
  std::uint32_t indexOf(std::u16string_view text);

  // The SST record (with CONTINUEs) for `totalReferences` LABELSST cells, and its EXTSST,
  // as bytes, given the stream position at which the SST record will start.
  Bytes encode(std::uint32_t totalReferences, std::size_t streamPosition) const;

 private:
  std::deque<SharedString> entries_;
  TextIndex plainIndex_;  // plain entries only: a rich or phonetic one is not the same text
  std::u16string_view textAt(std::uint32_t index) const { return entries_[index].text; }
};

}  // namespace curvestake::xls::detail
