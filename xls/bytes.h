#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "xls/workbook_error.h"

// Little-endian reading with bounds checks (every overrun is a damaged file) and appending.
namespace curvestake::xls::detail {

using Bytes = std::vector<std::uint8_t>;

class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> data) : data_(data) {}

  std::size_t position() const { return pos_; }
  std::size_t remaining() const { return data_.size() - pos_; }
  bool atEnd() const { return pos_ >= data_.size(); }

  std::uint8_t u8() { return take(1)[0]; }
  std::uint16_t u16() {
    auto b = take(2);
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
  }
  std::uint32_t u32() {
    auto b = take(4);
    return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
           (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
  }
  double f64() {
    auto b = take(8);
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | b[static_cast<std::size_t>(i)];
    return std::bit_cast<double>(bits);
  }
  std::span<const std::uint8_t> take(std::size_t n) {
    if (n > remaining()) {
      throw WorkbookError(ErrorKind::Damaged,
                          "damaged workbook: a record is shorter than its content");
    }
    auto part = data_.subspan(pos_, n);
    pos_ += n;
    return part;
  }
  void skip(std::size_t n) { take(n); }

 private:
  std::span<const std::uint8_t> data_;
  std::size_t pos_ = 0;
};

inline std::uint16_t getU16(std::span<const std::uint8_t> d, std::size_t at) {
  return static_cast<std::uint16_t>(d[at] | (d[at + 1] << 8));
}
inline std::uint32_t getU32(std::span<const std::uint8_t> d, std::size_t at) {
  return static_cast<std::uint32_t>(getU16(d, at)) |
         (static_cast<std::uint32_t>(getU16(d, at + 2)) << 16);
}

inline void putU8(Bytes& out, std::uint8_t v) { out.push_back(v); }
inline void putU16(Bytes& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void putU32(Bytes& out, std::uint32_t v) {
  putU16(out, static_cast<std::uint16_t>(v & 0xFFFF));
  putU16(out, static_cast<std::uint16_t>(v >> 16));
}
inline void putF64(Bytes& out, double v) {
  auto bits = std::bit_cast<std::uint64_t>(v);
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}
inline void setU16(Bytes& out, std::size_t at, std::uint16_t v) {
  out[at] = static_cast<std::uint8_t>(v & 0xFF);
  out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
inline void setU32(Bytes& out, std::size_t at, std::uint32_t v) {
  setU16(out, at, static_cast<std::uint16_t>(v & 0xFFFF));
  setU16(out, at + 2, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace curvestake::xls::detail
