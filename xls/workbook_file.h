#pragma once

#include <filesystem>
#include <functional>

#include "xls/workbook.h"

// Changes to workbook files that other processes may be changing at the same moment.
namespace curvestake::xls {

// Locks the file against other updateWorkbook calls, opens it, lets change() edit it and saves
// it atomically before the lock is released, so concurrent updates never lose each other's
// cells. When change() throws, the file is left as it was.
void updateWorkbook(const std::filesystem::path& path,
                    const std::function<void(Workbook&)>& change);

// When nothing exists at the path, builds a workbook with build() and puts it there whole or
// not at all; returns true. When anything already exists there (a regular file, a directory,
// a link), leaves it untouched and returns false without calling build().
bool createWorkbookIfMissing(const std::filesystem::path& path,
                             const std::function<void(Workbook&)>& build);

}  // namespace curvestake::xls
