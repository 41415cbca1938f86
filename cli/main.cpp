// curvestake-cli: the calculator's engine on the command line, for scripts and batch use.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "cli/alignment_command.h"
#include "cli/json_output.h"
#include "cli/options.h"
#include "cli/results_output.h"
#include "core/compute_curve.h"
#include "core/utf.h"
#include "stakebook/curve_export.h"
#include "stakebook/stake_workbook.h"

namespace {

void writeOut(std::string_view bytes) { std::fwrite(bytes.data(), 1, bytes.size(), stdout); }

// Appends the computation to the workbook at `path`, creating the workbook first when it is
// missing; the parameter cells take the window's captions and the option texts.
bool exportResult(const std::string& path, const curvestake::cli::Options& options,
                  const curvestake::CurveResult& result) {
  using namespace curvestake;
  const std::filesystem::path file(path);
  prepareStakeWorkbook(file);
  const ExportResult exported =
      exportToStakeWorkbook(file, makeExportRequest(options.fields, result));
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
  const cli::ParseResult parsed =
      cli::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "curvestake-cli: %s\n", parsed.error.c_str());
    return 2;
  }
  const cli::Options& options = parsed.options;
  if (options.help) {
    writeOut(cli::helpText());
    return 0;
  }

  const CurveInputs inputs = readCurveInputs(options.fields);
  if (options.json) {
    cli::writeResultJson(inputs, writeOut);
  } else {
    cli::writeResultsText(inputs, writeOut);
  }
  if (std::fflush(stdout) != 0) return 1;
  // Export comes after the results, as in the window, and only for a whole-curve computation.
  // It takes the computation whole, as the window holds it; the printing above never did.
  if (options.exportPath && !exportResult(*options.exportPath, options, computeCurve(inputs))) {
    return 1;
  }
  return 0;
}
