#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "xls/fuzz/exercise_reader.h"

// libgsf 1.14.50 leaks a directory entry and its name on some damaged directories (the
// corpus holds one such file); the leak is in the library, not in the reader.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libglib-2.0.so\nleak:libgsf-1.so\n";
}

namespace curvestake::xls {
namespace {

// Every seed and every input the fuzzer found troublesome: each must open or be refused with
// a WorkbookError, never crash (the sanitizer build checks memory as well).
TEST(FuzzCorpus, EveryFileOpensOrIsRefusedCleanly) {
  std::size_t files = 0, opened = 0;
  for (const auto& entry : std::filesystem::directory_iterator(WORKBOOK_TEST_CORPUS)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    ++files;
    if (exerciseReader(bytes)) ++opened;
  }
  EXPECT_GT(files, 0u);
  EXPECT_GT(opened, 0u);  // the seeds themselves are good workbooks
}

}  // namespace
}  // namespace curvestake::xls
