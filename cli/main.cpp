// curvestake-cli: the calculator's engine on the command line, for scripts and batch use.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/json_output.h"
#include "cli/options.h"
#include "core/compute_curve.h"
#include "core/utf.h"

namespace {

void writeOut(const std::string& bytes) { std::fwrite(bytes.data(), 1, bytes.size(), stdout); }

}  // namespace

int main(int argc, char** argv) {
  using namespace curvestake;
  const cli::ParseResult parsed = cli::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "curvestake-cli: %s\n", parsed.error.c_str());
    return 2;
  }
  const cli::Options& options = parsed.options;
  if (options.help) {
    writeOut(cli::kHelpText);
    return 0;
  }

  const CurveResult result = computeCurve(readCurveInputs(options.fields));
  writeOut(options.json ? cli::resultJson(result) : toUtf8(result.resultsText));
  return std::fflush(stdout) == 0 ? 0 : 1;
}
