#pragma once

#include <QString>
#include <filesystem>
#include <functional>

#include "stakebook/curve_export.h"

class QWidget;

// Where the window meets the stake workbook: the file beside the program, and the export of
// each computation made with the export box ticked.
namespace curvestake::ui {

class Form1;

// The folder of the running executable.
std::filesystem::path programFolder();

// How a failed export is told to the user.
using ExportWarning = std::function<void(const ExportFailure& failure)>;

// One warning box naming the file and the reason.
void showExportWarning(QWidget* parent, const ExportFailure& failure);
QString exportWarningText(const ExportFailure& failure);

// From now on every compute press with the export box ticked appends its block to the
// workbook at `workbookFile`; a block that cannot be written is reported through `warn`.
void linkStakeWorkbook(Form1& form, std::filesystem::path workbookFile, ExportWarning warn);
void linkStakeWorkbook(Form1& form, std::filesystem::path workbookFile);

}  // namespace curvestake::ui
