#include "xls/shared_strings.h"

#include <algorithm>

#include "xls/biff_string.h"
#include "xls/continued_reader.h"

namespace curvestake::xls::detail {

namespace {

constexpr const char* kShortTable = "the shared string table is shorter than its count";

// Lays the table out in records of at most 8224 bytes straight into the stream and notes where
// each EXTSST bucket starts.
class SstWriter {
 public:
  // `streamPosition` is that of the end of `out`, where the SST record starts.
  SstWriter(Bytes& out, std::size_t streamPosition)
      : out_(out), streamBase_(streamPosition - out.size()) {
    startRecord(rid::kSst);
  }

  Bytes& current() { return out_; }
  std::size_t room() const { return kMaxRecordData - (out_.size() - bodyStart_); }
  void newPart() {
    finishRecord();
    startRecord(rid::kContinue);
  }
  void ensureRoom(std::size_t n) {
    if (room() < n) newPart();
  }
  void finish() { finishRecord(); }

  void write(const SharedString& s, bool bucketStart) {
    const bool highByte = !fitsLatin1(s.text);
    const std::size_t unit = highByte ? 2 : 1;
    const std::size_t header = 3 + (s.rich ? 2 : 0) + (s.hasPhonetic ? 4 : 0);
    // The fixed part of a string is never split, and a string starts with at least one
    // character in the same record so that no record ends right after a header.
    ensureRoom(header + (s.text.empty() ? 0 : unit));
    if (bucketStart) {
      buckets_.push_back({streamBase_ + out_.size(), 4 + (out_.size() - bodyStart_)});
    }
    Bytes& out = current();
    putU16(out, static_cast<std::uint16_t>(s.text.size()));
    putU8(out, static_cast<std::uint8_t>((highByte ? 0x01 : 0) | (s.hasPhonetic ? 0x04 : 0) |
                                         (s.rich ? 0x08 : 0)));
    if (s.rich) putU16(out, static_cast<std::uint16_t>(s.runs.size() / 4));
    if (s.hasPhonetic) putU32(out, static_cast<std::uint32_t>(s.phonetic.size()));
    std::u16string_view rest = s.text;
    while (!rest.empty()) {
      std::size_t fit = std::min(rest.size(), room() / unit);
      if (fit == 0) {
        newPart();
        putU8(current(), highByte ? 1 : 0);
        continue;
      }
      writeCharacters(current(), rest.substr(0, fit), highByte);
      rest.remove_prefix(fit);
    }
    for (std::size_t i = 0; i < s.runs.size(); i += 4) {
      ensureRoom(4);
      current().insert(current().end(), s.runs.begin() + static_cast<std::ptrdiff_t>(i),
                       s.runs.begin() + static_cast<std::ptrdiff_t>(i + 4));
    }
    std::size_t done = 0;
    while (done < s.phonetic.size()) {
      if (room() == 0) newPart();
      const std::size_t n = std::min(room(), s.phonetic.size() - done);
      current().insert(current().end(), s.phonetic.begin() + static_cast<std::ptrdiff_t>(done),
                       s.phonetic.begin() + static_cast<std::ptrdiff_t>(done + n));
      done += n;
    }
  }

  struct Bucket {
    std::size_t streamPosition;  // of the string's first byte
    std::size_t recordOffset;    // of the same byte from the start of its record's header
  };
  std::vector<Bucket> buckets_;

 private:
  void startRecord(std::uint16_t id) {
    headerAt_ = out_.size();
    putU16(out_, id);
    putU16(out_, 0);  // the size, set when the record is full
    bodyStart_ = out_.size();
  }
  void finishRecord() {
    setU16(out_, headerAt_ + 2, static_cast<std::uint16_t>(out_.size() - bodyStart_));
  }

  Bytes& out_;
  std::size_t streamBase_;  // stream position of out_[0]
  std::size_t headerAt_ = 0;
  std::size_t bodyStart_ = 0;
};

}  // namespace

SharedString SharedStrings::at(std::size_t index) const {
  SharedString s{textAt(index), {}, {}, false, false};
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
  if (text.size() > lastChunkSize_ - lastChunkUsed_) {
    if (chunks_.size() == kMaxChunks) {
      throw WorkbookError(ErrorKind::Unsupported, "the shared string table is full");
    }
    std::size_t size =
        std::min(kChunkUnits, kFirstChunkUnits << std::min<std::size_t>(chunks_.size(), 16));
    while (size < text.size()) size *= 2;
    chunks_.push_back(std::make_unique_for_overwrite<char16_t[]>(size));
    lastChunkSize_ = size;
    lastChunkUsed_ = 0;
  }
  std::copy(text.begin(), text.end(), chunks_.back().get() + lastChunkUsed_);
  textBegins_.push_back(
      static_cast<std::uint32_t>((chunks_.size() - 1) * kChunkUnits + lastChunkUsed_));
  textLengths_.push_back(static_cast<std::uint16_t>(text.size()));
  lastChunkUsed_ += text.size();
  totalUnits_ += text.size();
}

void SharedStrings::reserve(std::size_t count) {
  textBegins_.reserve(size() + count);
  textLengths_.reserve(size() + count);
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
    table.append(in.characters(count, (flags & 0x01) != 0));
    f.runs = in.bytes(runCount * 4);
    f.phonetic = in.bytes(phoneticSize);
    if (f.rich || f.hasPhonetic) {
      table.formatting_.push_back(std::move(f));
      continue;
    }
    // A text the table holds twice keeps its first index.
    const std::u16string_view text = table.textAt(i);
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

std::size_t SharedStrings::encodedSizeBound() const {
  // Two bytes a character and the longest string header; each record may add a header, a
  // flag byte and a header left over from the record before; EXTSST holds at most 129 buckets.
  std::size_t body = 8 + 2 * totalUnits_ + 9 * size();
  for (const auto& f : formatting_) body += f.runs.size() + f.phonetic.size();
  return body + 16 * (body / (kMaxRecordData - 16) + 1) + 4 + 2 + 8 * 129;
}

void SharedStrings::encode(std::uint32_t totalReferences, std::size_t streamPosition,
                           Bytes& out) const {
  const std::size_t perBucket = std::max<std::size_t>(size() / 128 + 1, 8);
  SstWriter writer(out, streamPosition);
  putU32(writer.current(), totalReferences);
  putU32(writer.current(), static_cast<std::uint32_t>(size()));
  auto formatting = formatting_.begin();
  for (std::size_t i = 0; i < size(); ++i) {
    SharedString s{textAt(i), {}, {}, false, false};
    if (formatting != formatting_.end() && formatting->entry == i) {
      s = at(i);
      ++formatting;
    }
    writer.write(s, i % perBucket == 0);
  }
  writer.finish();

  Bytes ext;
  putU16(ext, static_cast<std::uint16_t>(perBucket));
  for (const auto& bucket : writer.buckets_) {
    putU32(ext, static_cast<std::uint32_t>(bucket.streamPosition));
    putU16(ext, static_cast<std::uint16_t>(bucket.recordOffset));
    putU16(ext, 0);
  }
  appendRecord(out, rid::kExtSst, ext);
}

}  // namespace curvestake::xls::detail
