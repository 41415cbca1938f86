#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include "xls/record.h"

// The fields of the records the model changes, by their published names ([MS-XLS] 2.4), so
// that no code reads a record's body by bare offset. Each field is little-endian at a fixed
// offset of the body; callers check the body's size first (kMinSize).
namespace curvestake::xls::detail {

template <typename T, std::size_t Offset>
struct Field {
  // The body size up to the end of this field.
  static constexpr std::size_t kEnd = Offset + sizeof(T);
  static T get(std::span<const std::uint8_t> body) {
    if constexpr (std::is_same_v<T, double>) {
      return std::bit_cast<double>(static_cast<std::uint64_t>(getU32(body, Offset)) |
                                   (static_cast<std::uint64_t>(getU32(body, Offset + 4)) << 32));
    } else if constexpr (sizeof(T) == 4) {
      return getU32(body, Offset);
    } else if constexpr (sizeof(T) == 2) {
      return getU16(body, Offset);
    } else {
      return body[Offset];
    }
  }
  static T get(const Record& record) { return get(record.data); }
  static void set(std::span<std::uint8_t> body, T value) {
    if constexpr (sizeof(T) == 4) {
      for (std::size_t i = 0; i < 4; ++i)
        body[Offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    } else if constexpr (sizeof(T) == 2) {
      body[Offset] = static_cast<std::uint8_t>(value & 0xFF);
      body[Offset + 1] = static_cast<std::uint8_t>(value >> 8);
    } else {
      body[Offset] = value;
    }
  }
  static void set(Record& record, T value) { set(std::span<std::uint8_t>(record.data), value); }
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

namespace number {  // 2.4.180
using Num = Field<double, 6>;
}  // namespace number

namespace boolerr {                       // 2.4.24
using BBoolErr = Field<std::uint8_t, 6>;  // the value, or an error code
using FError = Field<std::uint8_t, 7>;    // 0: a boolean
}  // namespace boolerr

namespace formula {                   // 2.4.127; the cached value is a FormulaValue (2.5.133)
using Num = Field<double, 6>;         // the value, unless fExprO says otherwise
using Type = Field<std::uint8_t, 6>;  // 0 text (in a STRING record), 1 boolean, 2 error, 3 empty
using BoolValue = Field<std::uint8_t, 8>;  // the boolean, or the error code
using FExprO = Field<std::uint16_t, 12>;  // 0xFFFF: the value is not a number
inline constexpr std::uint16_t kNotANumber = 0xFFFF;
inline constexpr std::uint8_t kText = 0, kBoolean = 1, kError = 2, kEmpty = 3;
}  // namespace formula

// MULRK (2.4.175) and MULBLANK (2.4.174): row, first column, one entry per column, last column.
namespace mulrk {
inline constexpr std::size_t kMinSize = 6 + 6 * 2;
using Rw = Field<std::uint16_t, 0>;
using ColFirst = Field<std::uint16_t, 2>;
inline constexpr std::size_t kRkRecSize = 6;  // RkRec: ixfe, then the RK number
inline constexpr std::size_t kRgrkrec = 4;
inline std::uint32_t rkAt(std::span<const std::uint8_t> body, std::size_t index) {
  return getU32(body, kRgrkrec + kRkRecSize * index + 2);
}
}  // namespace mulrk

namespace mulblank {
inline constexpr std::size_t kMinSize = 6 + 2 * 2;
using Rw = Field<std::uint16_t, 0>;
using ColFirst = Field<std::uint16_t, 2>;
inline constexpr std::size_t kIxfeSize = 2;
inline constexpr std::size_t kRgixfe = 4;
}  // namespace mulblank

// The last column of a MULRK or MULBLANK: its body's last word.
inline std::uint16_t runColLast(std::span<const std::uint8_t> body) {
  return getU16(body, body.size() - 2);
}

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

namespace boundsheet {  // 2.4.28 BoundSheet8
inline constexpr std::size_t kMinSize = 8;
using LbPlyPos = Field<std::uint32_t, 0>;  // stream position of the sheet's BOF
using HsState = Field<std::uint8_t, 4>;    // visibility
using Dt = Field<std::uint8_t, 5>;         // sheet type
inline constexpr std::size_t kStName = 6;  // ShortXLUnicodeString
}  // namespace boundsheet

namespace window1 {  // 2.4.345
inline constexpr std::size_t kMinSize = 18;
using ItabCur = Field<std::uint16_t, 10>;    // the active sheet
using ItabFirst = Field<std::uint16_t, 12>;  // the first tab shown
using CtabSel = Field<std::uint16_t, 14>;    // how many sheets are selected
}  // namespace window1

namespace xf {  // 2.4.353
inline constexpr std::size_t kMinSize = 6;
using Flags = Field<std::uint16_t, 4>;  // fLocked, fHidden, fStyle, f123Prefix, ixfParent
inline constexpr std::uint16_t kFStyle = 0x0004;
}  // namespace xf

}  // namespace curvestake::xls::detail
