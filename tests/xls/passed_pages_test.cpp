#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "xls/file_bytes.h"
#include "xls/workbook.h"
#include "xls/workbook_file.h"

// A grown workbook is mapped, not copied, and the walks over it hand back the pages they have
// gone by. Handing back must never change a byte: not of the file's mapping, whose pages come
// back from the page cache, and above all not of bytes read into memory, which would be lost.
namespace curvestake::xls {
namespace {

std::filesystem::path scratch(const char* name) {
  return std::filesystem::temp_directory_path() /
         (std::string("passed_pages_") + name + "_" + std::to_string(::getpid()));
}

std::vector<std::uint8_t> fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// The kilobytes of the mapping starting at `start` that are resident in this process.
long residentKilobytes(const void* start) {
  std::ifstream smaps("/proc/self/smaps");
  char wanted[32];
  std::snprintf(wanted, sizeof wanted, "%lx-", reinterpret_cast<unsigned long>(start));
  bool inside = false;
  for (std::string line; std::getline(smaps, line);) {
    if (line.find('-') != std::string::npos && line.find(' ') > line.find('-') &&
        line.find(':') > line.find(' ')) {
      inside = line.rfind(wanted, 0) == 0;
    } else if (inside && line.rfind("Rss:", 0) == 0) {
      return std::stol(line.substr(4));
    }
  }
  return -1;
}

// Four megabytes of bytes that tell their places apart.
std::vector<std::uint8_t> patterned() {
  std::vector<std::uint8_t> bytes(std::size_t{4} << 20);
  for (std::size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = static_cast<std::uint8_t>(i * 31 + i / 4096);
  return bytes;
}

// `bytes` written to a scratch file and taken back by `take` (mapWholeFile or readWholeFile).
template <typename Take>
detail::FileBytes throughFile(const char* name, const std::vector<std::uint8_t>& bytes, Take take) {
  const auto path = scratch(name);
  writeFile(path, bytes);
  const int fd = ::open(path.c_str(), O_RDONLY);
  EXPECT_GE(fd, 0);
  detail::FileBytes taken = take(fd, path);
  ::close(fd);
  std::filesystem::remove(path);  // a mapping keeps the file's pages
  return taken;
}

TEST(PassedPages, AMappedFileGivesBackWhatAPassWentByAndReadsTheSameAfter) {
  const auto bytes = patterned();
  const detail::FileBytes mapped = throughFile("mapped", bytes, detail::mapWholeFile);
  std::uint64_t sum = 0;
  for (std::size_t i = 0; i < mapped.size; i += 512) sum += mapped.view()[i];
  EXPECT_GE(residentKilobytes(mapped.view().data()), 3500);

  detail::PassedPages pass = mapped.passFrom(mapped.view().data() + 1000);
  for (std::size_t at = 0; at <= mapped.size; at += 100000) pass.passed(mapped.view().data() + at);
  pass.finish(mapped.view().data() + mapped.size);
  // Only the page the pass began in, which holds bytes before it, stays.
  EXPECT_LE(residentKilobytes(mapped.view().data()), 8);
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), mapped.view().begin()));
  EXPECT_GT(sum, 0u);
}

TEST(PassedPages, BytesReadIntoMemoryAreNeverGivenBack) {
  const auto bytes = patterned();
  const detail::FileBytes read = throughFile("read", bytes, detail::readWholeFile);
  const detail::FileBytes copied = detail::FileBytes::copyOf(bytes);
  for (const detail::FileBytes* held : {&read, &copied}) {
    detail::PassedPages pass = held->passFrom(held->view().data());
    pass.finish(held->view().data() + held->size);
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), held->view().begin()));
  }
}

// A workbook of several megabytes updated on disk, its sheet walked and written through the
// mapping, is the file an update of the same bytes in memory gives.
TEST(PassedPages, AGrownWorkbookUpdatedOnDiskIsTheOneUpdatedInMemory) {
  Workbook book = Workbook::create();
  for (int row = 1; row <= 20000; ++row) {
    for (int column = 1; column <= 9; ++column) {
      const std::string text = "K" + std::to_string(row / 1000) + "+" + std::to_string(row % 1000) +
                               "." + std::to_string(column);
      book.sheetAt(0).setText(row, column, std::u16string(text.begin(), text.end()));
    }
  }
  const std::vector<std::uint8_t> grown = book.toBytes();
  ASSERT_GT(grown.size(), std::size_t{4} << 20);
  const auto change = [](Workbook& b) {
    b.sheetAt(0).setText(20002, 2, u"新的一块");
    b.sheetAt(0).setText(20003, 1, u"K0+1.1");
    b.sheetAt(0).setNumber(20003, 3, 12.5);
  };
  Workbook inMemory = Workbook::fromBytes(grown);
  change(inMemory);

  const auto path = scratch("grown.xls");
  writeFile(path, grown);
  updateWorkbook(path, change);
  EXPECT_EQ(fileBytes(path), inMemory.toBytes());
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace curvestake::xls
