#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "xls/workbook_file.h"

namespace curvestake::xls {
namespace {

namespace fs = std::filesystem;

class WorkbookFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("curvestake-wb-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }
  std::size_t entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), {}));
  }
  fs::path dir_;
};

TEST_F(WorkbookFiles, SaveBindsThePathAndKeepsPermissions) {
  const fs::path path = dir_ / "book.xls";
  Workbook book = Workbook::create();
  EXPECT_THROW(book.save(), WorkbookError);
  book.saveAs(path);
  ::chmod(path.c_str(), 0640);
  book.sheetAt(0).setNumber(1, 1, 5);
  book.save();
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  EXPECT_EQ(std::get<double>(Workbook::open(path).sheetAt(0).value(1, 1)), 5.0);
  EXPECT_EQ(entries(), 1u);  // no temporary file left beside it
}

TEST_F(WorkbookFiles, AFailedSaveLeavesTheOldFileAndNoTemporaryFile) {
  const fs::path path = dir_ / "book.xls";
  Workbook::create().saveAs(path);
  const auto before = fs::file_size(path);
  // A full disk, imitated by a file-size limit in a child process.
  if (::fork() == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1024, 1024};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    Workbook book = Workbook::open(path);
    for (int row = 1; row <= 500; ++row) book.sheetAt(0).setText(row, 1, u"a longer text");
    try {
      book.save();
    } catch (const WorkbookError& e) {
      ::_exit(e.kind() == ErrorKind::Io ? 0 : 2);
    }
    ::_exit(1);
  }
  int status = 0;
  ::wait(&status);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(fs::file_size(path), before);
  EXPECT_EQ(entries(), 1u);
}

TEST_F(WorkbookFiles, SavingIntoAMissingFolderIsAnIoErrorLeavingNothing) {
  try {
    Workbook::create().saveAs(dir_ / "missing" / "book.xls");
    FAIL();
  } catch (const WorkbookError& e) {
    EXPECT_EQ(e.kind(), ErrorKind::Io);
  }
  EXPECT_EQ(entries(), 0u);
}

TEST_F(WorkbookFiles, OpeningRefusesWithoutTouchingTheFile) {
  const fs::path path = dir_ / "not.xls";
  std::ofstream(path) << "PK\x03\x04 an xlsx renamed";
  EXPECT_THROW(updateWorkbook(path, [](Workbook&) { FAIL(); }), WorkbookError);
  std::ifstream in(path);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "PK\x03\x04 an xlsx renamed");
}

TEST_F(WorkbookFiles, CreateIfMissingCreatesOnceAndNeverReplaces) {
  const fs::path path = dir_ / "里程坐标数据.xls";
  int builds = 0;
  auto build = [&](Workbook& book) {
    ++builds;
    book.addWorksheet().setName(u"圆曲线里程坐标数据");
  };
  EXPECT_TRUE(createWorkbookIfMissing(path, build));
  EXPECT_FALSE(createWorkbookIfMissing(path, build));
  EXPECT_EQ(builds, 1);
  EXPECT_TRUE(Workbook::open(path).hasSheet(u"圆曲线里程坐标数据"));

  const fs::path folder = dir_ / "a folder.xls";
  fs::create_directory(folder);
  EXPECT_FALSE(createWorkbookIfMissing(folder, build));
  EXPECT_TRUE(fs::is_directory(folder));

  // A build that fails leaves no file at all.
  const fs::path failed = dir_ / "failed.xls";
  EXPECT_THROW(createWorkbookIfMissing(failed, [](Workbook& b) { b.sheetAt(0).setName(u""); }),
               WorkbookError);
  EXPECT_FALSE(fs::exists(failed));
  EXPECT_EQ(entries(), 2u);
}

TEST_F(WorkbookFiles, ConcurrentUpdatesLoseNoCells) {
  const fs::path path = dir_ / "shared.xls";
  Workbook::create().saveAs(path);
  constexpr int kProcesses = 4;
  constexpr int kUpdates = 15;
  for (int p = 0; p < kProcesses; ++p) {
    if (::fork() == 0) {
      int status = 0;
      try {
        for (int i = 1; i <= kUpdates; ++i) {
          updateWorkbook(path, [&](Workbook& book) {
            book.sheetAt(0).setNumber(i, p + 1, p * 100 + i);
          });
        }
      } catch (...) {
        status = 1;
      }
      ::_exit(status);
    }
  }
  for (int p = 0; p < kProcesses; ++p) {
    int status = 0;
    ::wait(&status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  Workbook book = Workbook::open(path);
  Sheet sheet = book.sheetAt(0);
  for (int p = 0; p < kProcesses; ++p) {
    for (int i = 1; i <= kUpdates; ++i) {
      EXPECT_EQ(std::get<double>(sheet.value(i, p + 1)), p * 100 + i) << p << " " << i;
    }
  }
  EXPECT_EQ(entries(), 1u);
}

}  // namespace
}  // namespace curvestake::xls
