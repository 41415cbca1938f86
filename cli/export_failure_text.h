#pragma once

#include <string>

#include "stakebook/stake_block.h"

namespace curvestake::cli {

// Why the stake workbook took no block, in the command line's language: the workbook's own
// Chinese sentence, or its English wording.
std::string exportFailureText(const ExportFailure& failure);

// "the workbook cannot be created there", in the command line's language.
std::string workbookNotCreatedText();

}  // namespace curvestake::cli
