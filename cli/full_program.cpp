#include "cli/full_program.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "cli/options.h"

namespace curvestake::cli {

constexpr char kFullProgramName[] = "curvestake-cli-full";

bool needsFullProgram(const std::vector<std::string>& args) {
  if (!args.empty() && args[0] == "alignment") return true;
  const ParseResult parsed = parseOptions(args);
  return parsed.error.empty() && parsed.options.exportPath.has_value();
}

int runFullProgram(char** argv) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::filesystem::path full = self.parent_path() / kFullProgramName;
  if (!error) {
    ::execv(full.c_str(), argv);
    error = std::error_code(errno, std::generic_category());
  }
  std::fprintf(stderr, "curvestake-cli: cannot run %s: %s\n", full.c_str(),
               error.message().c_str());
  return 1;
}

}  // namespace curvestake::cli
