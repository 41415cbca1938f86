#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "xls/record.h"

// Reading a record's body across its CONTINUE records, the one place that knows how BIFF8
// splits strings: only a character array may be cut by a record boundary, and the next record
// then starts with the flag byte for the characters that remain (1 = two bytes each).
namespace curvestake::xls::detail {

class ContinuedReader {
 public:
  // `whatIsShort` completes "damaged workbook: " when the body ends too early.
  ContinuedReader(const Record& record, const char* whatIsShort);

  std::uint8_t u8();
  std::uint16_t u16();
  std::uint32_t u32();
  Bytes bytes(std::size_t n);
  // `count` characters, one or two bytes each as `highByte` says until a boundary's flag byte
  // says otherwise.
  std::u16string characters(std::size_t count, bool highByte);
  // An XLUnicodeString: a 16-bit count, the flag byte, the characters.
  std::u16string unicodeString();

 private:
  [[noreturn]] void damaged() const;
  void skipExhausted();

  const char* whatIsShort_;
  std::vector<std::span<const std::uint8_t>> parts_;
  std::size_t part_ = 0;
  std::size_t pos_ = 0;
  std::size_t remaining_ = 0;
};

}  // namespace curvestake::xls::detail
