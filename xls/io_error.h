#pragma once

#include <cstring>
#include <filesystem>
#include <string>

#include "xls/workbook_error.h"

namespace curvestake::xls::detail {

// `error` is the errno of the failed call, taken before any other call can change it.
[[noreturn]] inline void throwIoError(const std::string& what, const std::filesystem::path& path,
                                      int error) {
  throw WorkbookError(ErrorKind::Io, what + " " + path.string() + ": " + std::strerror(error));
}

}  // namespace curvestake::xls::detail
