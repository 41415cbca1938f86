#include "xls/continued_reader.h"

#include <string>

namespace curvestake::xls::detail {

ContinuedReader::ContinuedReader(const Record& record, const char* whatIsShort)
    : whatIsShort_(whatIsShort) {
  parts_.push_back(record.data);
  for (const auto& part : record.continues) parts_.push_back(part);
  for (const auto& part : parts_) remaining_ += part.size();
}

void ContinuedReader::damaged() const {
  throw WorkbookError(ErrorKind::Damaged, std::string("damaged workbook: ") + whatIsShort_);
}

std::uint8_t ContinuedReader::u8() {
  skipExhausted();
  --remaining_;
  return parts_[part_][pos_++];
}

std::uint16_t ContinuedReader::u16() {
  const auto lo = u8();
  return static_cast<std::uint16_t>(lo | (u8() << 8));
}

std::uint32_t ContinuedReader::u32() {
  const std::uint32_t lo = u16();
  return lo | (static_cast<std::uint32_t>(u16()) << 16);
}

Bytes ContinuedReader::bytes(std::size_t n) {
  if (n > remaining_) damaged();
  Bytes out;
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i) out.push_back(u8());
  return out;
}

std::u16string ContinuedReader::characters(std::size_t count, bool highByte) {
  if (count > remaining_) damaged();
  std::u16string text;
  text.reserve(count);
  while (text.size() < count) {
    if (pos_ >= parts_[part_].size()) {
      skipExhausted();
      highByte = (u8() & 0x01) != 0;
      continue;
    }
    if (highByte) {
      text.push_back(static_cast<char16_t>(u16()));
    } else {
      text.push_back(static_cast<char16_t>(u8()));
    }
  }
  return text;
}

std::u16string ContinuedReader::unicodeString() {
  const std::size_t count = u16();
  const bool highByte = (u8() & 0x01) != 0;
  return characters(count, highByte);
}

void ContinuedReader::skipExhausted() {
  while (part_ < parts_.size() && pos_ >= parts_[part_].size()) {
    ++part_;
    pos_ = 0;
  }
  if (part_ >= parts_.size()) damaged();
}

}  // namespace curvestake::xls::detail
