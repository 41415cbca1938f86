#pragma once

#include <memory>
#include <string>
#include <vector>

#include "xls/record.h"
#include "xls/workbook_model.h"

// The records of a workbook nobody has written yet: what Excel itself requires of a new file
// and what its readers expect to find.
namespace curvestake::xls::detail {

std::unique_ptr<WorkbookModel> newWorkbook(const std::vector<std::u16string>& sheetNames);
std::vector<Record> newWorksheetRecords(bool selected);

}  // namespace curvestake::xls::detail
