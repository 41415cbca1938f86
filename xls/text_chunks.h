#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "xls/workbook_error.h"

// Texts back to back in chunks that never move once made: a table of hundreds of thousands of
// stake texts takes a few allocations instead of one per text, and no text is copied again as
// the table grows. `Unit` is how a character is stored: one byte for texts that fit Latin-1, as
// the file's compressed form does, or a UTF-16 unit.
namespace curvestake::xls::detail {

template <typename Unit>
class TextChunks {
 public:
  // Copies `text` in, each unit narrowed to `Unit` (the caller knows it fits), and returns its
  // position: chunk × kChunkUnits + offset.
  std::uint32_t append(std::u16string_view text) {
    if (text.size() > lastChunkSize_ - lastChunkUsed_) newChunk(text.size());
    Unit* out = chunks_.back().get() + lastChunkUsed_;
    std::transform(text.begin(), text.end(), out, [](char16_t c) { return static_cast<Unit>(c); });
    const auto position =
        static_cast<std::uint32_t>((chunks_.size() - 1) * kChunkUnits + lastChunkUsed_);
    lastChunkUsed_ += text.size();
    return position;
  }

  const Unit* at(std::uint32_t position) const {
    return chunks_[position / kChunkUnits].get() + position % kChunkUnits;
  }

 private:
  // The first chunks are small, so that a small table takes little memory; each position has
  // room for a chunk of kChunkUnits. An entry holds at most 65535 characters (its count is
  // 16-bit), so a text always fits in a chunk of that size.
  static constexpr std::size_t kChunkUnits = std::size_t{1} << 19;
  static constexpr std::size_t kFirstChunkUnits = std::size_t{1} << 12;
  // Positions are 32-bit: stream positions are too, so a larger table could never be saved.
  static constexpr std::size_t kMaxChunks = (std::size_t{1} << 32) / kChunkUnits;

  void newChunk(std::size_t atLeast) {
    if (chunks_.size() == kMaxChunks) {
      throw WorkbookError(ErrorKind::Unsupported, "the shared string table is full");
    }
    std::size_t size =
        std::min(kChunkUnits, kFirstChunkUnits << std::min<std::size_t>(chunks_.size(), 16));
    while (size < atLeast) size *= 2;
    chunks_.push_back(std::make_unique_for_overwrite<Unit[]>(size));
    lastChunkSize_ = size;
    lastChunkUsed_ = 0;
  }

  std::vector<std::unique_ptr<Unit[]>> chunks_;
  std::size_t lastChunkUsed_ = 0;  // units used in the last chunk
  std::size_t lastChunkSize_ = 0;
};

}  // namespace curvestake::xls::detail
