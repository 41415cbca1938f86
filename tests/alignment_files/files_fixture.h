#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "alignment/design_table.h"
#include "alignment_files/read_result.h"

namespace curvestake::road::test {

inline std::string dataFile(const std::string& name) {
  std::ifstream in(std::string(ALIGNMENT_FILES_DATA) + "/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// data/jd_table.csv as its author wrote it down.
inline DesignTable realisticTable() {
  return {{
      {"QD", 3421000.000, 512000.000, 0, 0, 0},
      {"JD1", 3421650.000, 512380.000, 800, 150, 150},
      {"JD2", 3422080.000, 513190.000, 500, 120, 100},
      {"JD3", 3422900.000, 513520.000, 1200, 0, 0},
      {"JD4", 3423520.000, 514290.000, 350, 80, 80},
      {"ZD", 3424400.000, 514500.000, 0, 0, 0},
  }};
}

inline bool operator==(const DesignPoint& a, const DesignPoint& b) {
  return a.name == b.name && a.x == b.x && a.y == b.y && a.radius == b.radius && a.lsIn == b.lsIn &&
         a.lsOut == b.lsOut;
}

inline void expectSameTable(const DesignTable& expected, const DesignTable& actual) {
  ASSERT_EQ(expected.points.size(), actual.points.size());
  for (std::size_t i = 0; i < expected.points.size(); ++i) {
    const DesignPoint& e = expected.points[i];
    const DesignPoint& a = actual.points[i];
    EXPECT_TRUE(e == a) << "row " << i << ": expected " << e.name << " " << e.x << " " << e.y
                        << " R" << e.radius << " " << e.lsIn << "/" << e.lsOut << ", got " << a.name
                        << " " << a.x << " " << a.y << " R" << a.radius << " " << a.lsIn << "/"
                        << a.lsOut;
  }
}

// The value read; a refusal fails the test with its message (and value() then throws).
template <typename T>
T valueOrFail(ReadResult<T> result) {
  if (!result.ok()) ADD_FAILURE() << "refused: " << result.error().message;
  return std::move(result).value();
}

// A fresh folder for the files a test writes, removed after it.
class TempFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("alignment_files_test_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  const std::filesystem::path& folder() const { return folder_; }

  std::filesystem::path write(const std::string& name, const std::string& bytes) {
    const auto path = folder_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

 private:
  std::filesystem::path folder_;
};

}  // namespace curvestake::road::test
