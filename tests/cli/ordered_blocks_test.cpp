#include "cli/ordered_blocks.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace curvestake::cli {
namespace {

// Block b's text: its number, long for some blocks so that the two threads finish out of turn.
std::string blockText(std::size_t block) {
  return std::string(block % 5 == 0 ? 200000 : 10, static_cast<char>('a' + block % 26)) + ";" +
         std::to_string(block);
}

std::vector<std::string> writtenBlocks(std::size_t count) {
  std::vector<std::string> written;
  writeBlocksInOrder(
      count,
      [&](std::size_t block, std::string& text) {
        EXPECT_TRUE(text.empty());
        text = blockText(block);
      },
      [&](std::string_view text) { written.emplace_back(text); });
  return written;
}

TEST(OrderedBlocks, WritesEveryBlockOnceInOrder) {
  for (const std::size_t count : {0, 1, 2, 5, 37}) {
    SCOPED_TRACE(count);
    const std::vector<std::string> written = writtenBlocks(count);
    ASSERT_EQ(written.size(), count);
    for (std::size_t block = 0; block < count; ++block)
      EXPECT_EQ(written[block], blockText(block)) << block;
  }
}

TEST(OrderedBlocks, AFailingBlockStopsTheWritingBeforeItAndComesOut) {
  std::vector<std::string> written;
  try {
    writeBlocksInOrder(
        30,
        [](std::size_t block, std::string& text) {
          if (block == 9) throw std::runtime_error("block 9");
          text = blockText(block);
        },
        [&](std::string_view text) { written.emplace_back(text); });
    FAIL() << "the failure did not come out";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "block 9");
  }
  ASSERT_LE(written.size(), 9u);
  for (std::size_t block = 0; block < written.size(); ++block)
    EXPECT_EQ(written[block], blockText(block));
}

}  // namespace
}  // namespace curvestake::cli
