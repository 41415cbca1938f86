#include "xls/shared_strings.h"

#include <algorithm>

#include "xls/biff_string.h"
#include "xls/continued_reader.h"

namespace curvestake::xls::detail {

namespace {

constexpr const char* kShortTable = "the shared string table is shorter than its count";

// Records of a made piece are handed on once this many bytes are ready.
constexpr std::size_t kHandOnSize = std::size_t{1} << 16;

// Lays the table out in records of at most 8224 bytes and notes where each EXTSST bucket
// starts. With kWrite false it only counts, so that the table's size is known before it is
// written; every step counts the same either way, so the two cannot disagree.
template <bool kWrite>
class SstLayout {
 public:
  // `streamPosition` is where the SST record starts; the bytes go to `write`.
  SstLayout(std::size_t streamPosition, const PieceWriter* write)
      : position_(streamPosition), write_(write) {
    startRecord(rid::kSst);
  }

  std::size_t room() const { return kMaxRecordData - used_; }
  void ensureRoom(std::size_t n) {
    if (room() < n) newPart();
  }
  void newPart() {
    finishRecord();
    startRecord(rid::kContinue);
  }

  void u8(std::uint8_t v) {
    if constexpr (kWrite) putU8(out_, v);
    advance(1);
  }
  void u16(std::uint16_t v) {
    if constexpr (kWrite) putU16(out_, v);
    advance(2);
  }
  void u32(std::uint32_t v) {
    if constexpr (kWrite) putU32(out_, v);
    advance(4);
  }
  void bytes(std::span<const std::uint8_t> b) {
    if constexpr (kWrite) out_.insert(out_.end(), b.begin(), b.end());
    advance(b.size());
  }

  // `text` with the formatting of `s` (whose own text is not used).
  void write(std::u16string_view text, const SharedString& s, bool bucketStart) {
    const bool highByte = !fitsLatin1(text);
    const std::size_t unit = highByte ? 2 : 1;
    const std::size_t header = 3 + (s.rich ? 2 : 0) + (s.hasPhonetic ? 4 : 0);
    // The fixed part of a string is never split, and a string starts with at least one
    // character in the same record so that no record ends right after a header.
    ensureRoom(header + (text.empty() ? 0 : unit));
    if (bucketStart) buckets_.push_back({position_, 4 + used_});
    u16(static_cast<std::uint16_t>(text.size()));
    u8(static_cast<std::uint8_t>((highByte ? 0x01 : 0) | (s.hasPhonetic ? 0x04 : 0) |
                                 (s.rich ? 0x08 : 0)));
    if (s.rich) u16(static_cast<std::uint16_t>(s.runs.size() / 4));
    if (s.hasPhonetic) u32(static_cast<std::uint32_t>(s.phonetic.size()));
    std::u16string_view rest = text;
    while (!rest.empty()) {
      std::size_t fit = std::min(rest.size(), room() / unit);
      if (fit == 0) {
        newPart();
        u8(highByte ? 1 : 0);
        continue;
      }
      if constexpr (kWrite) writeCharacters(out_, rest.substr(0, fit), highByte);
      advance(fit * unit);
      rest.remove_prefix(fit);
    }
    const std::span<const std::uint8_t> runs(s.runs);
    for (std::size_t i = 0; i < runs.size(); i += 4) {
      ensureRoom(4);
      bytes(runs.subspan(i, 4));
    }
    const std::span<const std::uint8_t> phonetic(s.phonetic);
    for (std::size_t done = 0; done < phonetic.size();) {
      if (room() == 0) newPart();
      const std::size_t n = std::min(room(), phonetic.size() - done);
      bytes(phonetic.subspan(done, n));
      done += n;
    }
  }

  // Ends the last record and adds the EXTSST record; the stream position after it.
  std::size_t finish(std::size_t perBucket) {
    finishRecord();
    const std::size_t extSize = 2 + 8 * buckets_.size();
    if constexpr (kWrite) {
      Bytes ext;
      putU16(ext, static_cast<std::uint16_t>(perBucket));
      for (const auto& bucket : buckets_) {
        putU32(ext, static_cast<std::uint32_t>(bucket.streamPosition));
        putU16(ext, static_cast<std::uint16_t>(bucket.recordOffset));
        putU16(ext, 0);
      }
      appendRecord(out_, rid::kExtSst, ext);
      (*write_)(out_);
      out_.clear();
    }
    return position_ + 4 + extSize;
  }

 private:
  struct Bucket {
    std::size_t streamPosition;  // of the string's first byte
    std::size_t recordOffset;    // of the same byte from the start of its record's header
  };

  void advance(std::size_t n) {
    used_ += n;
    position_ += n;
  }
  void startRecord(std::uint16_t id) {
    if constexpr (kWrite) {
      headerAt_ = out_.size();
      putU16(out_, id);
      putU16(out_, 0);  // the size, set when the record is full
    }
    position_ += 4;
    used_ = 0;
  }
  void finishRecord() {
    if constexpr (kWrite) {
      setU16(out_, headerAt_ + 2, static_cast<std::uint16_t>(used_));
      if (out_.size() >= kHandOnSize) {
        (*write_)(out_);
        out_.clear();
      }
    }
  }

  std::size_t position_;  // stream position of the next byte
  std::size_t used_ = 0;  // body bytes of the current record
  const PieceWriter* write_;
  Bytes out_;  // whole records not yet handed on, and the current one
  std::size_t headerAt_ = 0;
  std::vector<Bucket> buckets_;
};

}  // namespace

std::u16string_view SharedStrings::textAt(std::size_t index, std::u16string& widened) const {
  const StoredText stored = textAt(index);
  if (stored.utf16) return {stored.utf16, stored.size};
  widened.assign(stored.latin1, stored.latin1 + stored.size);
  return widened;
}

SharedString SharedStrings::at(std::size_t index) const {
  std::u16string widened;
  SharedString s{std::u16string(textAt(index, widened)), {}, {}, false, false};
  const auto formatting =
      std::lower_bound(formatting_.begin(), formatting_.end(), index,
                       [](const Formatting& f, std::size_t entry) { return f.entry < entry; });
  if (formatting != formatting_.end() && formatting->entry == index) {
    s.runs = formatting->runs;
    s.phonetic = formatting->phonetic;
    s.rich = formatting->rich;
    s.hasPhonetic = formatting->hasPhonetic;
  }
  return s;
}

void SharedStrings::append(std::u16string_view text) {
  const bool latin1 = fitsLatin1(text);
  textBegins_.push_back(latin1 ? latin1_.append(text) : utf16_.append(text));
  textLengths_.push_back(static_cast<std::uint16_t>(text.size()));
  latin1Entries_.push_back(latin1);
}

void SharedStrings::reserve(std::size_t count) {
  textBegins_.reserve(size() + count);
  textLengths_.reserve(size() + count);
  latin1Entries_.reserve(size() + count);
  plainIndex_.reserve(size() + count);
}

SharedStrings SharedStrings::parse(const Record& sst) {
  ContinuedReader in(sst, kShortTable);
  SharedStrings table;
  in.u32();  // cstTotal is recounted on every save
  const std::uint32_t unique = in.u32();
  table.plainIndex_.reserve(std::min<std::uint32_t>(unique, 1u << 20));
  for (std::uint32_t i = 0; i < unique; ++i) {
    Formatting f;
    f.entry = i;
    const std::size_t count = in.u16();
    const std::uint8_t flags = in.u8();
    f.rich = (flags & 0x08) != 0;
    f.hasPhonetic = (flags & 0x04) != 0;
    const std::size_t runCount = f.rich ? in.u16() : 0;
    const std::size_t phoneticSize = f.hasPhonetic ? in.u32() : 0;
    const std::u16string text = in.characters(count, (flags & 0x01) != 0);
    table.append(text);
    f.runs = in.bytes(runCount * 4);
    f.phonetic = in.bytes(phoneticSize);
    if (f.rich || f.hasPhonetic) {
      table.formatting_.push_back(std::move(f));
      continue;
    }
    // A text the table holds twice keeps its first index.
    const auto hash = TextIndex::hashOf(text);
    const auto textAt = [&table](std::uint32_t at) { return table.textAt(at); };
    if (!table.plainIndex_.find(text, hash, textAt)) table.plainIndex_.insert(hash, i);
  }
  return table;
}

std::uint32_t SharedStrings::indexOf(std::u16string_view text) {
  return indexOf(text, TextIndex::hashOf(text));
}

void SharedStrings::indicesOf(std::span<const std::u16string_view> texts,
                              std::span<std::uint32_t> indices) {
  constexpr std::size_t kBatch = 16;
  std::uint32_t hashes[kBatch];
  for (std::size_t first = 0; first < texts.size(); first += kBatch) {
    const std::size_t count = std::min(kBatch, texts.size() - first);
    for (std::size_t i = 0; i < count; ++i) {
      hashes[i] = TextIndex::hashOf(texts[first + i]);
      plainIndex_.prefetch(hashes[i]);
    }
    for (std::size_t i = 0; i < count; ++i) {
      indices[first + i] = indexOf(texts[first + i], hashes[i]);
    }
  }
}

std::uint32_t SharedStrings::indexOf(std::u16string_view text, std::uint32_t hash) {
  if (const auto found =
          plainIndex_.find(text, hash, [this](std::uint32_t at) { return textAt(at); })) {
    return *found;
  }
  const auto index = static_cast<std::uint32_t>(size());
  append(text);
  plainIndex_.insert(hash, index);
  return index;
}

std::size_t SharedStrings::bucketSize() const { return std::max<std::size_t>(size() / 128 + 1, 8); }

template <typename Layout>
std::size_t SharedStrings::layOut(std::uint32_t totalReferences, Layout& layout) const {
  const std::size_t perBucket = bucketSize();
  layout.u32(totalReferences);
  layout.u32(static_cast<std::uint32_t>(size()));
  auto formatting = formatting_.begin();
  const SharedString plain;
  SharedString formatted;
  std::u16string widened;
  for (std::size_t i = 0; i < size(); ++i) {
    const SharedString* format = &plain;
    if (formatting != formatting_.end() && formatting->entry == i) {
      formatted = at(i);
      format = &formatted;
      ++formatting;
    }
    layout.write(textAt(i, widened), *format, i % perBucket == 0);
  }
  return layout.finish(perBucket);
}

std::size_t SharedStrings::encodedSize() const {
  SstLayout<false> layout(0, nullptr);
  return layOut(0, layout);
}

void SharedStrings::encode(std::uint32_t totalReferences, std::size_t streamPosition,
                           const PieceWriter& write) const {
  SstLayout<true> layout(streamPosition, &write);
  layOut(totalReferences, layout);
}

void SharedStrings::encode(std::uint32_t totalReferences, std::size_t streamPosition,
                           Bytes& out) const {
  encode(totalReferences, streamPosition, [&out](std::span<const std::uint8_t> bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
  });
}

}  // namespace curvestake::xls::detail
