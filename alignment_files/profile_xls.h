#pragma once

#include <cstdint>
#include <span>

#include "alignment_files/read_result.h"
#include "profile/vertical_profile.h"

namespace curvestake::road {

// The profile table from the first sheet of an Excel 97-2003 workbook (.xls), laid out as the
// CSV file is (see profile_csv.h). Cells may hold numbers or texts (K-form chainages are
// texts). Rows and columns in errors are the sheet's own (row 1, column A = 1).
ReadResult<ProfileTable> readProfileXls(std::span<const std::uint8_t> fileBytes);

}  // namespace curvestake::road
