// curvestake-cli: the calculator's engine on the command line, for scripts and batch use. This
// program runs the calculator alone; the road command and --export go to curvestake-cli-full
// (cli/full_program.h says why).
#include <string>
#include <vector>

#include "cli/calculator_command.h"
#include "cli/full_program.h"

int main(int argc, char** argv) {
  using namespace curvestake;
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (cli::needsFullProgram(args)) return cli::runFullProgram(argv);
  // Never asked to export: an --export was handed over above.
  return cli::runCalculatorCommand(args, {});
}
