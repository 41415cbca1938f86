#pragma once

#include <string>
#include <string_view>

#include "xls/bytes.h"

// The unicode strings of BIFF8 outside the shared string table: a count, a flag byte saying
// whether the characters are one byte (Latin-1) or two (UTF-16LE) each, then the characters.
namespace curvestake::xls::detail {

bool fitsLatin1(std::u16string_view text);

// XLUnicodeString (16-bit count), as in LABEL, STRING and FORMAT records.
std::u16string readUnicodeString(ByteReader& in);
// ShortXLUnicodeString (8-bit count), as in BOUNDSHEET and FONT records.
std::u16string readShortUnicodeString(ByteReader& in);
// Characters only, after the count and flag byte have been read.
std::u16string readCharacters(ByteReader& in, std::size_t count, bool highByte);

void writeUnicodeString(Bytes& out, std::u16string_view text);
void writeShortUnicodeString(Bytes& out, std::u16string_view text);
void writeCharacters(Bytes& out, std::u16string_view text, bool highByte);

}  // namespace curvestake::xls::detail
