#pragma once

#include <string>
#include <vector>

namespace curvestake::cli {

// `curvestake-cli alignment …`: `args` are the words after "alignment". Writes the report or
// JSON to standard output and messages to standard error; returns the exit status (0 done,
// 1 file or alignment refused or an output not written, 2 bad command line).
int runAlignmentCommand(const std::vector<std::string>& args);

}  // namespace curvestake::cli
