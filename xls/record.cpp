#include "xls/record.h"

#include <cstring>
#include <string>

namespace curvestake::xls::detail {

namespace {
[[noreturn]] void damaged(const std::string& what) {
  throw WorkbookError(ErrorKind::Damaged, "damaged workbook: " + what);
}
}  // namespace

std::vector<Record> readSubstream(std::span<const std::uint8_t> stream, std::size_t start) {
  std::vector<Record> records;
  std::size_t pos = start;
  int depth = 0;
  while (true) {
    if (pos > stream.size() || stream.size() - pos < 4)
      damaged("a sheet ends before its EOF record");
    const std::uint16_t id = getU16(stream, pos);
    const std::uint16_t size = getU16(stream, pos + 2);
    pos += 4;
    if (stream.size() - pos < size) damaged("a record runs past the end of the workbook stream");
    auto body = stream.subspan(pos, size);
    pos += size;
    if (records.empty() && id != rid::kBof) damaged("a sheet does not start with a BOF record");
    if (id == rid::kContinue && !records.empty()) {
      records.back().continues.emplace_back(body.begin(), body.end());
      continue;
    }
    if (id == rid::kBof) ++depth;
    records.push_back(Record{id, Bytes(body.begin(), body.end()), {}, depth});
    if (id == rid::kEof && --depth == 0) return records;
  }
}

void appendRecord(Bytes& out, std::uint16_t id, std::span<const std::uint8_t> data) {
  if (data.size() > kMaxRecordData) {
    throw WorkbookError(ErrorKind::Unsupported,
                        "a record of " + std::to_string(data.size()) + " bytes exceeds 8224");
  }
  // One resize and one copy: the encoder appends hundreds of thousands of small records.
  const std::size_t at = out.size();
  out.resize(at + 4 + data.size());
  setU16(out, at, id);
  setU16(out, at + 2, static_cast<std::uint16_t>(data.size()));
  if (!data.empty()) std::memcpy(out.data() + at + 4, data.data(), data.size());
}

void appendRecord(Bytes& out, const Record& record) {
  appendRecord(out, record.id, record.data);
  for (const auto& part : record.continues) appendRecord(out, rid::kContinue, part);
}

std::size_t encodedSize(const Record& record) {
  std::size_t size = 4 + record.data.size();
  for (const auto& part : record.continues) size += 4 + part.size();
  return size;
}

}  // namespace curvestake::xls::detail
