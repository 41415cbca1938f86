#pragma once

#include <cstdint>
#include <span>

namespace curvestake::xls {

// Opens the bytes as a workbook, reads all its cells and widths, writes a cell, saves and
// reopens the result. Returns false when the reader refused the bytes with a WorkbookError;
// anything else escaping is a fault. Shared by the fuzzer and the corpus regression test.
bool exerciseReader(std::span<const std::uint8_t> bytes);

}  // namespace curvestake::xls
