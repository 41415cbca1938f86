#include "cli/export_failure_text.h"

#include "cli/cli_language.h"
#include "core/utf.h"

namespace curvestake::cli {

namespace {

std::string withDetail(std::string text, const std::string& detail) {
  return detail.empty() ? text : text + " (" + detail + ")";
}

std::string englishText(const ExportFailure& failure) {
  const std::string sheet = "\"" + toUtf8(failure.sheet) + "\"";
  switch (failure.problem) {
    case ExportProblem::Missing:
      return "the workbook file cannot be found";
    case ExportProblem::NotWorkbook:
      return withDetail("the file is not an Excel 97-2003 workbook", failure.detail);
    case ExportProblem::OldFormat:
      return withDetail("the workbook's format is too old to be written without damage",
                        failure.detail);
    case ExportProblem::Encrypted:
      return withDetail("the workbook is password-protected and cannot be written", failure.detail);
    case ExportProblem::Damaged:
      return withDetail("the workbook is damaged", failure.detail);
    case ExportProblem::NoSuchSheet:
      return "the workbook has no sheet " + sheet;
    case ExportProblem::Io:
      return withDetail("the file cannot be read or written", failure.detail);
    case ExportProblem::PastLastRow:
      return "this block of the sheet " + sheet + " would reach row " +
             std::to_string(failure.lastRow) + ", past the sheet's last row (65536)";
    case ExportProblem::Other:
      break;
  }
  return withDetail("the workbook cannot be written", failure.detail);
}

}  // namespace

std::string exportFailureText(const ExportFailure& failure) {
  if (messageLanguage() == jobtext::Language::Chinese) return toUtf8(failure.reason);
  return englishText(failure);
}

std::string workbookNotCreatedText() {
  return said("the workbook cannot be created there", "无法在此处创建工作簿");
}

}  // namespace curvestake::cli
