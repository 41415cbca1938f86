// The files the `alignment` command writes, and its standard output: every output is checked
// before any is written, a target that cannot or must not be replaced is left as it was, and an
// output that cannot be written fails the command with a message.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "cli_run.h"

using namespace cli_test;

namespace {

const std::string kData = CLI_TEST_DATA;
const std::string kRoad = kData + "/road.csv";

mode_t modeOf(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_mode : 0;
}

// The command line run by the shell with `redirect` for standard output; standard error kept.
CliRun runRedirected(const std::string& args, const std::string& redirect,
                     const std::string& program = CURVESTAKE_CLI_PATH) {
  Scratch scratch;
  const std::string err = scratch / "stderr";
  const int raw = std::system((program + " " + args + " " + redirect + " 2>" + err).c_str());
  CliRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.err = readFile(err);
  return run;
}

}  // namespace

TEST(AlignmentOutputs, AnOutputThatCannotOrMustNotBeReplacedIsRefusedBeforeAnyIsWritten) {
  struct Case {
    const char* what;
    std::function<std::string(const Scratch&)> args;  // prepares the scratch folder
    std::string named;                                // the path or words the message names
  };
  const auto readOnly = [](const Scratch& s, const std::string& name) {
    std::ofstream(s / name) << "kept";
    ::chmod((s / name).c_str(), 0444);
    return s / name;
  };
  const Case cases[] = {
      {"a read-only stake list",
       [&](const Scratch& s) { return "--csv " + readOnly(s, "stakes.csv"); }, "read-only"},
      {"a read-only LandXML file",
       [&](const Scratch& s) { return "--landxml " + readOnly(s, "road.xml"); }, "read-only"},
      {"a read-only plan", [&](const Scratch& s) { return "--svg " + readOnly(s, "plan.svg"); },
       "read-only"},
      {"a read-only DXF plan", [&](const Scratch& s) { return "--dxf " + readOnly(s, "plan.dxf"); },
       "read-only"},
      {"a read-only CASS file",
       [&](const Scratch& s) { return "--cass " + readOnly(s, "stakes.dat"); }, "read-only"},
      {"a read-only workbook",
       [&](const Scratch& s) { return "--export " + readOnly(s, "book.xls"); }, "read-only"},
      {"a folder as the stake list", [](const Scratch& s) { return "--csv " + s / "kept"; },
       "is a folder"},
      {"a folder as the workbook", [](const Scratch& s) { return "--export " + s / "kept"; },
       "is a folder"},
      {"a device", [](const Scratch&) { return std::string("--csv /dev/full"); },
       "/dev/full: is not a regular file"},
      {"a second output in a missing folder",
       [&](const Scratch& s) {
         std::ofstream(s / "ok.csv") << "kept";
         return "--csv " + s / "ok.csv" + " --landxml " + s / "missing/road.xml";
       },
       "there is no folder"},
      {"the workbook in a missing folder",
       [](const Scratch& s) { return "--export " + s / "missing/book.xls"; }, "no folder"},
      {"the design file as the stake list",
       [](const Scratch& s) {
         std::ofstream(s / "design.csv") << readFile(kRoad);
         return s / "design.csv --csv " + s / "design.csv";
       },
       "--csv would replace the design file"},
      {"the design file as the CASS file",
       [](const Scratch& s) {
         std::ofstream(s / "design.csv") << readFile(kRoad);
         return s / "design.csv --cass " + s / "design.csv";
       },
       "--cass would replace the design file"},
      {"a writable CASS file, then a DXF in a missing folder",
       [&](const Scratch& s) {
         std::ofstream(s / "ok.dat") << "kept";
         return "--cass " + s / "ok.dat" + " --dxf " + s / "missing/plan.dxf";
       },
       "there is no folder"},
      {"the profile as the LandXML file",
       [](const Scratch& s) {
         std::ofstream(s / "profile.csv") << readFile(kData + "/road_profile.csv");
         return "--profile " + s / "profile.csv --landxml " + s / "./profile.csv";
       },
       "--landxml would replace the profile"},
      {"one file for two outputs",
       [](const Scratch& s) { return "--svg " + s / "a.svg --csv " + s / "sub/../a.svg"; },
       "given to both --csv and --svg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scratch scratch;
    std::filesystem::create_directory(scratch / "kept");
    std::filesystem::create_directory(scratch / "sub");
    const std::string outputs = c.args(scratch);
    const bool ownDesign = outputs.rfind(scratch / "design.csv", 0) == 0;
    const std::vector<std::filesystem::path> before = [&] {
      std::vector<std::filesystem::path> files;
      for (const auto& entry : std::filesystem::directory_iterator(scratch / "")) {
        files.push_back(entry.path());
      }
      return files;
    }();
    std::vector<std::string> contents;
    std::vector<mode_t> modes;
    for (const auto& path : before) {
      contents.push_back(std::filesystem::is_regular_file(path) ? readFile(path) : "");
      modes.push_back(modeOf(path.string()));
    }
    const CliRun run = runAlignment((ownDesign ? "" : kRoad + " ") + outputs + " --json");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(lineCount(run.err), 1u) << run.err;
    EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
    EXPECT_EQ(scratch.fileCount(), before.size()) << "nothing new beside the outputs";
    for (std::size_t i = 0; i < before.size(); ++i) {
      if (std::filesystem::is_regular_file(before[i])) {
        EXPECT_EQ(readFile(before[i]), contents[i]) << before[i];
      }
      EXPECT_EQ(modeOf(before[i].string()), modes[i]) << before[i];
    }
  }
}

// Once past the stdio buffer, a failed write used to go unnoticed: exit 0, no message.
TEST(AlignmentOutputs, StandardOutputThatCannotBeWrittenFailsWithAMessage) {
  struct Case {
    std::string args;
    const char* redirect;
    const char* reason;
  };
  const Case cases[] = {
      {"alignment " + kRoad + " --json", ">/dev/full", "No space left on device"},
      {"alignment " + kRoad + " --interval 0.1", ">/dev/full", "No space left on device"},
      {"alignment " + kRoad, ">&-", "Bad file descriptor"},
      {"alignment --help", ">/dev/full", "No space left on device"},
      {"--json --interval 0.001", ">/dev/full", "No space left on device"},  // the calculator
      {"--interval 20", ">&-", "Bad file descriptor"},
  };
  for (const Case& c : cases) {
    const CliRun run = runRedirected(c.args, c.redirect);
    EXPECT_EQ(run.status, 1) << c.args << " " << c.redirect;
    EXPECT_EQ(lineCount(run.err), 1u) << run.err;
    EXPECT_NE(run.err.find(std::string("cannot write the standard output: ") + c.reason),
              std::string::npos)
        << c.args << "\n"
        << run.err;
  }
}
