#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "alignment_files/read_result.h"

// The text of a file that a person may have saved from any spreadsheet program or editor.
namespace curvestake::road {

// fileBytes as UTF-8 without a BOM. UTF-8 (with or without BOM) is taken as it is; UTF-16 with
// a BOM is converted; anything else that is not valid UTF-8 is read as GB18030, the encoding
// Chinese Windows spreadsheet programs save "CSV" in. Bytes that are neither give an error
// naming the row (line) they are in, and so does a file whose rows mix UTF-8 and GBK text:
// the first row that disagrees with the rows before it.
ReadResult<std::string> decodeText(std::string_view fileBytes);

// The text decodeText gives, as a view into fileBytes, when it needs no conversion: UTF-8 with
// or without a BOM (the BOM left out). None when decodeText must convert or refuse.
std::optional<std::string_view> utf8TextAsIs(std::string_view fileBytes);

}  // namespace curvestake::road
