#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "xls/record.h"

// The fields of the records the model changes, by their published names ([MS-XLS] 2.4), so
// that no code reads a record's body by bare offset. Each field is little-endian at a fixed
// offset of the body; callers check the body's size first (kMinSize).
namespace curvestake::xls::detail {

template <typename T, std::size_t Offset>
struct Field {
  static T get(std::span<const std::uint8_t> body) {
    if constexpr (sizeof(T) == 4) {
      return getU32(body, Offset);
    } else {
      return getU16(body, Offset);
    }
  }
  static T get(const Record& record) { return get(record.data); }
  static void set(Record& record, T value) {
    if constexpr (sizeof(T) == 4) {
      setU32(record.data, Offset, value);
    } else {
      setU16(record.data, Offset, value);
    }
  }
};

namespace bof {  // 2.4.21
inline constexpr std::size_t kMinSize = 4;
using Vers = Field<std::uint16_t, 0>;
using Dt = Field<std::uint16_t, 2>;  // the substream's type
}  // namespace bof

namespace cell {  // the head every cell record shares (2.5.19 Cell)
inline constexpr std::size_t kMinSize = 6;
using Rw = Field<std::uint16_t, 0>;
using Col = Field<std::uint16_t, 2>;
using Ixfe = Field<std::uint16_t, 4>;
}  // namespace cell

namespace labelsst {  // 2.4.149
using Isst = Field<std::uint32_t, 6>;
}  // namespace labelsst

namespace rk {  // 2.4.220
using Rk = Field<std::uint32_t, 6>;
}  // namespace rk

namespace colinfo {  // 2.4.53; some writers leave out the last, unused word
inline constexpr std::size_t kMinSize = 10;
using ColFirst = Field<std::uint16_t, 0>;
using ColLast = Field<std::uint16_t, 2>;
using Coldx = Field<std::uint16_t, 4>;
using Ixfe = Field<std::uint16_t, 6>;
using Flags = Field<std::uint16_t, 8>;
inline constexpr std::uint16_t kHidden = 0x0001;
inline constexpr std::uint16_t kUserSet = 0x0002;
}  // namespace colinfo

namespace row {  // 2.4.221
inline constexpr std::size_t kMinSize = 16;
using Rw = Field<std::uint16_t, 0>;
using ColMic = Field<std::uint16_t, 2>;
using ColMac = Field<std::uint16_t, 4>;  // last column + 1
using Flags = Field<std::uint16_t, 12>;
using Ixfe = Field<std::uint16_t, 14>;                // low 12 bits
inline constexpr std::uint16_t kGhostDirty = 0x0080;  // the row's ixfe applies
}  // namespace row

namespace dimensions {  // 2.4.90
inline constexpr std::size_t kMinSize = 14;
using RwMic = Field<std::uint32_t, 0>;
using RwMac = Field<std::uint32_t, 4>;  // last row + 1
using ColMic = Field<std::uint16_t, 8>;
using ColMac = Field<std::uint16_t, 10>;  // last column + 1
}  // namespace dimensions

namespace defcolwidth {  // 2.4.89
inline constexpr std::size_t kMinSize = 2;
using CchDefColWidth = Field<std::uint16_t, 0>;
}  // namespace defcolwidth

namespace window2 {  // 2.4.346
inline constexpr std::size_t kMinSize = 2;
using Flags = Field<std::uint16_t, 0>;
inline constexpr std::uint16_t kSelectedAndPaged = 0x0200 | 0x0400;  // fSelected, fPaged
}  // namespace window2

}  // namespace curvestake::xls::detail
