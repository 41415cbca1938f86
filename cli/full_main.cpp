// curvestake-cli-full: every job of curvestake-cli, the road command and --export included. It
// is started by curvestake-cli for the jobs that need the file libraries.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "cli/alignment_command.h"
#include "cli/calculator_command.h"
#include "cli/cli_language.h"
#include "cli/export_failure_text.h"
#include "cli/output_paths.h"
#include "cli/program_pair.h"
#include "core/compute_curve.h"
#include "core/utf.h"
#include "stakebook/curve_export.h"
#include "stakebook/stake_workbook.h"
#include "workbook_folder/documents_folder.h"
#include "workbook_folder/workbook_folder.h"

namespace {

// The workbook of an --export without a path: beside curvestake-cli when its folder can be
// written, else in the documents folder, as for the calculator window.
std::filesystem::path defaultStakeWorkbook() {
  using namespace curvestake;
  const std::filesystem::path own = cli::runningProgramFolder();
  // A folder that cannot be told counts as one that cannot be written.
  const std::filesystem::path cliFolder = own.empty() ? own : cli::cliFolderOf(own);
  return stakeWorkbookPath(chooseWorkbookFolder(cliFolder, documentsFolder()));
}

// Appends the computation to the workbook the options name, creating the workbook first when it
// is missing; the parameter cells take the window's captions and the option texts. The stake
// rows are computed again as the sheet takes them: the printing never held them, and neither
// does the export (for the largest series the window's result would hold 16 MB). A workbook
// the program chose is named on standard error, so that the user can find it.
bool exportCurve(const curvestake::cli::Options& options, const curvestake::CurveInputs& inputs) {
  using namespace curvestake;
  const std::filesystem::path file =
      options.exportPath ? std::filesystem::path(*options.exportPath) : defaultStakeWorkbook();
  // A folder, a read-only workbook or a missing folder is refused here, in the command line's
  // words, before anything is created.
  if (const auto problem = cli::outputPathProblem(file.string())) {
    std::fprintf(stderr, "curvestake-cli: %s%s%s\n", file.c_str(), cli::said(": ", "：").c_str(),
                 problem->c_str());
    return false;
  }
  if (prepareStakeWorkbook(file) == PreparationOutcome::NotCreated) {
    std::fprintf(stderr, "curvestake-cli: %s%s%s\n", file.c_str(), cli::said(": ", "：").c_str(),
                 cli::workbookNotCreatedText().c_str());
    return false;
  }
  const ExportResult exported = exportComputationToStakeWorkbook(file, options.fields, inputs);
  if (exported.failure) {
    std::fprintf(stderr, "curvestake-cli: %s%s%s\n", exported.failure->file.string().c_str(),
                 cli::said(": ", "：").c_str(), cli::exportFailureText(*exported.failure).c_str());
    return false;
  }
  if (!options.exportPath) {
    std::fprintf(stderr, "curvestake-cli: %s\n",
                 cli::said("appended the computation to " + file.string(),
                           "已将计算结果追加到 " + file.string())
                     .c_str());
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
