#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

// A hash index from texts to their positions in a table kept elsewhere. Open addressing keeps
// the whole index in one array, so a lookup among hundreds of thousands of shared strings costs
// one memory access for the slot and one for the text it names.
namespace curvestake::xls::detail {

class TextIndex {
 public:
  // 32 bits: with the position that makes an eight-byte slot, half the memory of a 64-bit one,
  // and the text comparison settles the rare collisions anyway.
  static std::uint32_t hashOf(std::u16string_view text) {
    const std::uint64_t full = std::hash<std::u16string_view>{}(text);
    return static_cast<std::uint32_t>(full ^ (full >> 32));
  }

  // The position recorded for a text equal to `text`; `textAt` gives the text at a position.
  template <typename TextAt>
  std::optional<std::uint32_t> find(std::u16string_view text, std::uint32_t hash,
                                    const TextAt& textAt) const {
    if (slots_.empty()) return std::nullopt;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const Slot& slot = slots_[i];
      if (slot.position == kEmpty) return std::nullopt;
      if (slot.hash == hash && textAt(slot.position) == text) return slot.position;
    }
  }

  // Records a position for a text that `find` did not find.
  void insert(std::uint32_t hash, std::uint32_t position) {
    if ((used_ + 1) * 4 > slots_.size() * 3) grow();
    place({hash, position});
    ++used_;
  }

  void reserve(std::size_t count) {
    std::size_t size = slots_.empty() ? kFirstSize : slots_.size();
    while (count * 4 > size * 3) size *= 2;
    if (size > slots_.size()) rebuild(size);
  }

  // Asks the processor to fetch the slot a lookup of `hash` starts at, so that the lookups of a
  // batch of texts wait for memory together rather than one after the other.
  void prefetch(std::uint32_t hash) const {
    if (!slots_.empty()) __builtin_prefetch(&slots_[hash & (slots_.size() - 1)]);
  }

 private:
  static constexpr std::uint32_t kEmpty = 0xFFFFFFFF;
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t position = kEmpty;
  };

  void place(const Slot& entry) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = entry.hash & mask;
    while (slots_[i].position != kEmpty) i = (i + 1) & mask;
    slots_[i] = entry;
  }

  void grow() { rebuild(slots_.empty() ? kFirstSize : slots_.size() * 2); }

  void rebuild(std::size_t size) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(size, Slot{});
    for (const Slot& slot : old) {
      if (slot.position != kEmpty) place(slot);
    }
  }

  static constexpr std::size_t kFirstSize = 64;

  std::vector<Slot> slots_;
  std::size_t used_ = 0;
};

}  // namespace curvestake::xls::detail
