#pragma once

#include <string>
#include <string_view>

#include "cli/json_text.h"
#include "road_text/dms_text.h"
#include "road_text/number_writing.h"

// Number and angle texts of the alignment outputs (UTF-8) are the road's own (road_text/): the
// same texts as the road window's tables and the stake workbook's blocks.
namespace curvestake::cli {

using road::appendFixed;
using road::appendShortest;
using road::dmsText;
using road::fixedText;
using road::shortestText;

// Terminal columns of UTF-8 text: East Asian wide characters (漢字, full-width forms) take two.
std::size_t displayWidth(std::string_view text);

}  // namespace curvestake::cli
