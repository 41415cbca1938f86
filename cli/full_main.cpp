// curvestake-cli-full: every job of curvestake-cli, the road command and --export included. It
// is started by curvestake-cli for the jobs that need the file libraries.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/alignment_command.h"
#include "cli/calculator_command.h"
#include "cli/utf8_stake_line.h"
#include "core/compute_curve.h"
#include "core/utf.h"
#include "stakebook/curve_export.h"
#include "stakebook/stake_workbook.h"

namespace {

// Appends the computation to the workbook at `path`, creating the workbook first when it is
// missing; the parameter cells take the window's captions and the option texts. The stake
// table is computed again, since the printing never held it, and held in UTF-8: for the largest
// series that is about half what the window's UTF-16 table and results text take.
bool exportCurve(const std::string& path, const curvestake::cli::Options& options,
                 const curvestake::CurveInputs& inputs) {
  using namespace curvestake;
  const std::filesystem::path file(path);
  prepareStakeWorkbook(file);
  const CurveSummary summary = summarizeCurve(inputs);
  std::optional<Utf8StakeTable> table;
  if (summary.elements.rowCount >= 1) table.emplace(summary.elements.rowCount);
  Utf8StakeLine utf8Line;
  forEachStakeLine(inputs, summary.elements, [&](const StakeLine& line, std::int32_t tableRow) {
    if (!table) return;
    cli::convertToUtf8(line, utf8Line);
    table->setRow(tableRow, utf8Line);  // kNoTableRow writes nothing
  });
  const ExportResult exported = exportToStakeWorkbook(
      file, makeExportRequest(options.fields, summary, table ? &*table : nullptr));
  if (exported.failure) {
    std::fprintf(stderr, "curvestake-cli: %s: %s\n", exported.failure->file.string().c_str(),
                 toUtf8(exported.failure->reason).c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace curvestake;
  // The whole road is a command of its own; everything else is the one-curve calculator.
  if (argc >= 2 && std::string_view(argv[1]) == "alignment") {
    return cli::runAlignmentCommand(std::vector<std::string>(argv + 2, argv + argc));
  }
  return cli::runCalculatorCommand(std::vector<std::string>(argv + 1, argv + argc), exportCurve);
}
