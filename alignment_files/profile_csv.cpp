#include "alignment_files/profile_csv.h"

#include <exception>
#include <string>

#include "alignment_files/delimited_text.h"
#include "alignment_files/profile_cells.h"
#include "alignment_files/text_decoding.h"

namespace curvestake::road {

ReadResult<ProfileTable> readProfileCsv(std::string_view fileBytes) {
  try {
    auto text = decodeText(fileBytes);
    if (!text.ok()) return text.error();
    return profileTableFromCells(splitDelimited(text.value(), detectSeparator(text.value())));
  } catch (const std::exception& e) {  // memory running out on a huge file
    return ReadError{std::string("the profile could not be read: ") + e.what(), 0, 0};
  }
}

}  // namespace curvestake::road
