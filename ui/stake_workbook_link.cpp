#include "ui/stake_workbook_link.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include "ui/form1.h"

namespace curvestake::ui {
namespace {

CaptionedText captioned(const Form1& form, const char* label, const char* field) {
  const auto* caption = form.findChild<const QLabel*>(QString::fromLatin1(label));
  const auto* text = form.findChild<const QLineEdit*>(QString::fromLatin1(field));
  return {caption ? caption->text().toStdU16String() : std::u16string(),
          text ? text->text().toStdU16String() : std::u16string()};
}

}  // namespace

std::filesystem::path programFolder() {
  return std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String());
}

ExportParameters exportParametersOf(const Form1& form) {
  return {
      captioned(form, "Label1", "Text2"),   captioned(form, "Label4", "Text3"),
      captioned(form, "Label2", "Text6"),   captioned(form, "Label7", "Text8"),
      captioned(form, "Label3", "Text7"),   captioned(form, "Label8", "Text9"),
      captioned(form, "Label6", "Text5"),   captioned(form, "Label13", "Text13"),
      captioned(form, "Label5", "Text4"),   captioned(form, "Label10", "Text10"),
      captioned(form, "Label12", "Text12"),
  };
}

QString exportWarningText(const ExportFailure& failure) {
  return QStringLiteral("这次的计算结果没有写进电子表格。\n\n文件：%1\n原因：%2")
      .arg(QString::fromStdU16String(failure.file.u16string()),
           QString::fromStdU16String(failure.reason));
}

void showExportWarning(QWidget* parent, const ExportFailure& failure) {
  QMessageBox::warning(parent, QStringLiteral("坐标数据未写进电子表格"),
                       exportWarningText(failure));
}

void linkStakeWorkbook(Form1& form, std::filesystem::path workbookFile, ExportWarning warn) {
  form.exportHandler = [&form, file = std::move(workbookFile),
                        warn = std::move(warn)](const CurveResult& result) {
    ExportRequest request;
    request.parameters = exportParametersOf(form);
    request.table = result.table ? &*result.table : nullptr;
    request.timestamp = currentExportTimestamp();
    const ExportResult exported = exportToStakeWorkbook(file, request);
    if (exported.failure) warn(*exported.failure);
  };
}

void linkStakeWorkbook(Form1& form, std::filesystem::path workbookFile) {
  linkStakeWorkbook(form, std::move(workbookFile),
                    [&form](const ExportFailure& failure) { showExportWarning(&form, failure); });
}

}  // namespace curvestake::ui
