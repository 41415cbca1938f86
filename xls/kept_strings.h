#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "xls/sst_layout.h"

// A shared string table kept as the file holds it: its records are viewed in the stream, never
// copied or decoded whole, so that a workbook of hundreds of thousands of texts can take a few
// more without the table being built in memory. Kept only when the records are cut exactly as
// SstLayout cuts them, so that entries added later continue the table as a table written afresh
// would.
namespace curvestake::xls::detail {

class KeptStrings {
 public:
  // The SST record at `position` of `stream` with its CONTINUE records; none when they are not
  // cut as SstLayout cuts them, or do not hold exactly their count of entries, or fit in one
  // record (a table that small is read whole as fast).
  static std::optional<KeptStrings> keep(std::span<const std::uint8_t> stream,
                                         std::size_t position);

  std::size_t size() const { return count_; }
  SharedString at(std::size_t index) const;
  // A quick hash of a text's UTF-16 units (FNV-1a), which forEachPlain computes for each entry
  // as it steps over the characters, without decoding them.
  static std::uint32_t quickHash(std::u16string_view text);
  // Calls f(index, text) for every entry without formatting runs or phonetic data for which
  // maybe(length, quickHash) holds; the others are stepped over without being decoded.
  template <typename Maybe, typename F>
  void forEachPlain(const Maybe& maybe, const F& f) const;

  // The texts added after the kept entries: added(i, buffer) gives the i-th, in `buffer` if it
  // needs one.
  using AddedText = std::function<std::u16string_view(std::size_t i, std::u16string& buffer)>;
  // The bytes of the table with `count` added entries after the kept ones, as SstLayout writes a
  // table of these entries: the records read, then the added entries, then EXTSST; the SST
  // starts at `streamPosition`.
  std::size_t encodedSize(std::size_t count, const AddedText& added) const;
  void encode(std::uint32_t totalReferences, std::size_t streamPosition, std::size_t count,
              const AddedText& added, const PieceWriter& write) const;

 private:
  struct Part {
    std::span<const std::uint8_t> body;
    std::size_t position;  // of the record's header in the stream
  };
  // Where an entry starts: a part and an offset in its body.
  struct Place {
    std::uint32_t part;
    std::uint32_t offset;
  };
  class Walker;

  // Where entry `index` starts, or the end of the record before it.
  Place placeOf(std::size_t index) const;

  template <bool kWrite>
  std::size_t layOut(std::uint32_t totalReferences, std::size_t streamPosition, std::size_t count,
                     const AddedText& added, const PieceWriter* write) const;

  std::vector<Part> parts_;
  std::size_t count_ = 0;
  std::vector<Place> checkpoints_;  // of every kCheckpointEvery-th entry
  static constexpr std::size_t kCheckpointEvery = 32;
  // From this many entries on, forEachPlain walks the table in two halves at once.
  static constexpr std::size_t kWalkInHalvesFrom = std::size_t{1} << 16;
};

// Reads the entries one after another, checking as it goes that every record ends where
// SstLayout would end it.
class KeptStrings::Walker {
 public:
  Walker(const std::vector<Part>& parts, Place from)
      : parts_(parts), part_(from.part), pos_(from.offset) {}

  struct Entry {
    Place place{};  // of its first byte
    std::uint16_t length = 0;
    bool plain = true;
    std::uint32_t hash = 0;  // quickHash, when asked for
  };
  // The next entry; its characters go to `text` when given and `decode(length)` says so,
  // and its formatting to `formatting` when given. False when the records are not cut as
  // SstLayout cuts them or end too early.
  template <typename Decode>
  bool next(Entry& entry, std::u16string* text, const Decode& decode, SharedString* formatting,
            bool hash = false);
  // Whether the walk ended exactly at the end of the last record.
  bool atEnd() const { return part_ + 1 == parts_.size() && pos_ == parts_[part_].body.size(); }
  Place place() const {
    return {static_cast<std::uint32_t>(part_), static_cast<std::uint32_t>(pos_)};
  }

 private:
  std::size_t room() const { return kMaxRecordData - pos_; }
  std::size_t left() const { return parts_[part_].body.size() - pos_; }
  // Steps into the next record, which SstLayout starts only when the current one is full.
  bool nextPart() {
    if (left() != 0 || part_ + 1 >= parts_.size()) return false;
    ++part_;
    pos_ = 0;
    return true;
  }
  const std::uint8_t* take(std::size_t n) {
    const std::uint8_t* at = parts_[part_].body.data() + pos_;
    pos_ += n;
    return at;
  }

  const std::vector<Part>& parts_;
  std::size_t part_;
  std::size_t pos_;
};

inline constexpr std::uint32_t kQuickHashStart = 2166136261u;
inline constexpr std::uint32_t kQuickHashFactor = 16777619u;

inline std::uint32_t KeptStrings::quickHash(std::u16string_view text) {
  std::uint32_t h = kQuickHashStart;
  for (const char16_t c : text) h = (h ^ c) * kQuickHashFactor;
  return h;
}

template <typename Decode>
bool KeptStrings::Walker::next(Entry& entry, std::u16string* text, const Decode& decode,
                               SharedString* formatting, bool hash) {
  // The fixed part is never split, and an entry starts in a record only with room for it and
  // one character.
  const std::size_t roomBefore = room();
  const bool moved = left() == 0;
  if (moved && !nextPart()) return false;
  if (left() < 3) return false;
  const std::uint8_t* head = parts_[part_].body.data() + pos_;
  const std::uint16_t length = static_cast<std::uint16_t>(head[0] | (head[1] << 8));
  const std::uint8_t flags = head[2];
  if ((flags & ~0x0D) != 0) return false;
  const bool highByte = (flags & 0x01) != 0;
  const bool phonetic = (flags & 0x04) != 0;
  const bool rich = (flags & 0x08) != 0;
  const std::size_t header = 3 + (rich ? 2 : 0) + (phonetic ? 4 : 0);
  const std::size_t unit = highByte ? 2 : 1;
  const std::size_t need = header + (length == 0 ? 0 : unit);
  // A new record exactly when SstLayout begins one.
  if (moved ? roomBefore >= need : room() < need) return false;
  if (left() < header) return false;
  entry.place = place();
  entry.length = length;
  entry.plain = !rich && !phonetic;
  take(3);
  std::size_t runs = 0, phoneticSize = 0;
  if (rich) {
    const std::uint8_t* b = take(2);
    runs = static_cast<std::size_t>(b[0] | (b[1] << 8));
  }
  if (phonetic) {
    const std::uint8_t* b = take(4);
    phoneticSize = static_cast<std::size_t>(b[0]) | (static_cast<std::size_t>(b[1]) << 8) |
                   (static_cast<std::size_t>(b[2]) << 16) | (static_cast<std::size_t>(b[3]) << 24);
  }
  const bool keepText = text != nullptr && decode(length);
  if (keepText) text->clear();
  // A two-byte text is written so only when some character needs it.
  bool wide = false;
  std::uint32_t h = kQuickHashStart;
  for (std::size_t rest = length; rest > 0;) {
    std::size_t fit = std::min(rest, room() / unit);
    if (fit == 0) {
      if (!nextPart() || left() < 1 || *take(1) != (highByte ? 1 : 0)) return false;
      continue;
    }
    if (left() < fit * unit) return false;  // the record ends before SstLayout would end it
    const std::uint8_t* chars = take(fit * unit);
    if (highByte) {
      for (std::size_t i = 0; i < fit; ++i) {
        const auto c = static_cast<char16_t>(chars[2 * i] | (chars[2 * i + 1] << 8));
        wide = wide || c > 0xFF;
        if (keepText) text->push_back(c);
        if (hash) h = (h ^ c) * kQuickHashFactor;
      }
    } else {
      if (keepText) text->append(chars, chars + fit);
      if (hash) {
        for (std::size_t i = 0; i < fit; ++i) h = (h ^ chars[i]) * kQuickHashFactor;
      }
    }
    rest -= fit;
  }
  if (highByte && !wide) return false;
  entry.hash = h;
  if (formatting != nullptr) {
    formatting->rich = rich;
    formatting->hasPhonetic = phonetic;
    formatting->runs.clear();
    formatting->phonetic.clear();
  }
  for (std::size_t i = 0; i < runs; ++i) {
    if (room() < 4 && !nextPart()) return false;
    if (left() < 4) return false;
    const std::uint8_t* run = take(4);
    if (formatting != nullptr) formatting->runs.insert(formatting->runs.end(), run, run + 4);
  }
  for (std::size_t rest = phoneticSize; rest > 0;) {
    if (room() == 0 && !nextPart()) return false;
    const std::size_t n = std::min(rest, room());
    if (left() < n) return false;
    const std::uint8_t* bytes = take(n);
    if (formatting != nullptr)
      formatting->phonetic.insert(formatting->phonetic.end(), bytes, bytes + n);
    rest -= n;
  }
  return true;
}

template <typename Maybe, typename F>
void KeptStrings::forEachPlain(const Maybe& maybe, const F& f) const {
  if (count_ == 0) return;
  struct Picked {
    std::size_t index;
    Place place;
  };
  // The entries of [first, last) that `maybe` picks; `first` has a checkpoint.
  const auto pick = [this, &maybe](std::size_t first, std::size_t last,
                                   std::vector<Picked>& picked) {
    const auto none = [](std::uint16_t) { return false; };
    Walker walker(parts_, checkpoints_[first / kCheckpointEvery]);
    Walker::Entry entry;
    for (std::size_t i = first; i < last; ++i) {
      // Checked whole when kept: the walks cannot fail.
      walker.next(entry, nullptr, none, nullptr, true);
      if (entry.plain && maybe(entry.length, entry.hash)) picked.push_back({i, entry.place});
    }
  };
  // A large table is walked in two halves on two threads, the second from the checkpoint
  // nearest its middle; what they pick is handed to `f` in table order all the same.
  std::vector<Picked> picked, pickedLater;
  const std::size_t middle = count_ >= kWalkInHalvesFrom && std::thread::hardware_concurrency() > 1
                                 ? count_ / 2 / kCheckpointEvery * kCheckpointEvery
                                 : count_;
  if (middle < count_) {
    auto later = std::async(std::launch::async, [&] { pick(middle, count_, pickedLater); });
    pick(0, middle, picked);
    later.get();
    picked.insert(picked.end(), pickedLater.begin(), pickedLater.end());
  } else {
    pick(0, count_, picked);
  }
  const auto all = [](std::uint16_t) { return true; };
  Walker::Entry entry;
  std::u16string text;
  for (const Picked& p : picked) {
    Walker reader(parts_, p.place);
    reader.next(entry, &text, all, nullptr);
    f(p.index, std::u16string_view(text));
  }
}

}  // namespace curvestake::xls::detail
