#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "xls/bytes.h"

// The record layer: id + size framing, the 8224-byte limit and CONTINUE records, nothing more.
namespace curvestake::xls::detail {

namespace rid {
inline constexpr std::uint16_t kFormula = 0x0006;
inline constexpr std::uint16_t kEof = 0x000A;
inline constexpr std::uint16_t kExternSheet = 0x0017;
inline constexpr std::uint16_t kName = 0x0018;
inline constexpr std::uint16_t kFilePass = 0x002F;
inline constexpr std::uint16_t kContinue = 0x003C;
inline constexpr std::uint16_t kWindow1 = 0x003D;
inline constexpr std::uint16_t kDefColWidth = 0x0055;
inline constexpr std::uint16_t kColInfo = 0x007D;
inline constexpr std::uint16_t kBoundSheet = 0x0085;
inline constexpr std::uint16_t kMulRk = 0x00BD;
inline constexpr std::uint16_t kMulBlank = 0x00BE;
inline constexpr std::uint16_t kRString = 0x00D6;
inline constexpr std::uint16_t kDbCell = 0x00D7;
inline constexpr std::uint16_t kSst = 0x00FC;
inline constexpr std::uint16_t kLabelSst = 0x00FD;
inline constexpr std::uint16_t kExtSst = 0x00FF;
inline constexpr std::uint16_t kTabId = 0x013D;
inline constexpr std::uint16_t kDimensions = 0x0200;
inline constexpr std::uint16_t kBlank = 0x0201;
inline constexpr std::uint16_t kNumber = 0x0203;
inline constexpr std::uint16_t kLabel = 0x0204;
inline constexpr std::uint16_t kBoolErr = 0x0205;
inline constexpr std::uint16_t kString = 0x0207;
inline constexpr std::uint16_t kRow = 0x0208;
inline constexpr std::uint16_t kIndex = 0x020B;
inline constexpr std::uint16_t kArray = 0x0221;
inline constexpr std::uint16_t kTable = 0x0236;
inline constexpr std::uint16_t kWindow2 = 0x023E;
inline constexpr std::uint16_t kRk = 0x027E;
inline constexpr std::uint16_t kShrFmla = 0x04BC;
inline constexpr std::uint16_t kBof = 0x0809;
}  // namespace rid

inline constexpr std::size_t kMaxRecordData = 8224;

// One logical record: its own body and the bodies of the CONTINUE records that follow it, kept
// apart because where a record may be split depends on its type.
struct Record {
  std::uint16_t id = 0;
  Bytes data;
  std::vector<Bytes> continues;
  // 1 for the records of the substream itself, 2 and more inside an embedded chart.
  int depth = 1;
};

// The records of one substream, from the BOF at `start` to its matching EOF.
std::vector<Record> readSubstream(std::span<const std::uint8_t> stream, std::size_t start);

void appendRecord(Bytes& out, std::uint16_t id, std::span<const std::uint8_t> data);
void appendRecord(Bytes& out, const Record& record);
std::size_t encodedSize(const Record& record);

}  // namespace curvestake::xls::detail
