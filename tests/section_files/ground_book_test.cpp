// The ground-section file in the form of the cross-section book (横断面测量记录), told from a
// table of points by its header.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "section_files/section_tables.h"

namespace curvestake::sectionfiles {
namespace {

namespace fs = std::filesystem;

class GroundSectionsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "ground-book-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
  }
  void TearDown() override { fs::remove_all(folder_); }

  road::ReadResult<GroundFile> read(const std::string& text) {
    const fs::path path = folder_ / "ground.csv";
    std::ofstream(path, std::ios::binary) << text;
    return readGroundSectionsFile(path.string());
  }

  fs::path folder_;
};

using Pairs = std::vector<std::pair<double, double>>;  // distance, rise; outward

Pairs pairsOf(const std::vector<earthwork::BookPair>& side) {
  Pairs pairs;
  for (const earthwork::BookPair& p : side) pairs.push_back({p.distance, p.rise});
  return pairs;
}

// The paper form's variants each give one station K0+100, centre 99.9, left (6, −0.3) then
// (8, −0.5), right (5, −0.2).
TEST_F(GroundSectionsFile, TheBooksLayoutsGiveOneStation) {
  struct Case {
    const char* what;
    std::string text;
    earthwork::BookMeasure measure;
    int row;  // the station's, as a spreadsheet numbers it
  };
  const Case cases[] = {
      {"a merged side header, the pairs against the chainage",
       "左侧,,桩号,中桩高程,右侧\n-0.5/8,-0.3/6,K0+100,99.9,-0.2/5\n",
       earthwork::BookMeasure::Stepwise, 2},
      {"a second header row, a remarks column, the left pairs against the edge",
       "左侧,,,桩号,中桩高程,右侧,,备注\n高差/平距,高差/平距,高差/平距,,,高差/平距,,\n"
       "-0.5/8,-0.3/6,,K0+100,99.9,-0.2/5,,旱地\n",
       earthwork::BookMeasure::Stepwise, 3},
      {"English words, a full-width slash, blanks around numbers",
       "left,,chainage,centre elevation,right\n-0.5 ／ 8, -0.3/6 ,100,99.9,-0.2/5\n",
       earthwork::BookMeasure::Stepwise, 2},
      {"the level form: distance and rise cells from the centre stake",
       "Cross-section book: level and tape from centre\n"
       "平距,高差,平距,高差,桩号,中桩高程,平距,高差\n8,-0.5,6,-0.3,K0+100,99.9,5,-0.2\n",
       earthwork::BookMeasure::FromCentre, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto file = read(c.text);
    ASSERT_TRUE(file.ok()) << file.error().message;
    const auto* book = std::get_if<roadjob::GroundBook>(&file.value().input);
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->measure, c.measure);
    ASSERT_EQ(book->stations.size(), 1u);
    const earthwork::BookStation& station = book->stations[0].station;
    EXPECT_EQ(station.chainage, 100);
    EXPECT_EQ(station.centreElevation, 99.9);
    EXPECT_EQ(pairsOf(station.left), (Pairs{{6, -0.3}, {8, -0.5}}));
    EXPECT_EQ(pairsOf(station.right), (Pairs{{5, -0.2}}));
    EXPECT_EQ(file.value().fileRows, std::vector<int>{c.row});
  }
}

// A table of points whose offsets are headed 平距 stays a table of points.
TEST_F(GroundSectionsFile, APointTableHeadedWithDistanceIsNoBook) {
  const auto file = read("桩号,平距,高程\nK0+100,-5,99\nK0+100,5,99.5\n");
  ASSERT_TRUE(file.ok()) << file.error().message;
  const auto* rows = std::get_if<std::vector<roadjob::GroundInputRow>>(&file.value().input);
  ASSERT_NE(rows, nullptr);
  ASSERT_EQ(rows->size(), 2u);
  EXPECT_EQ((*rows)[1].row.offset, 5);
  EXPECT_EQ(file.value().fileRows, (std::vector<int>{2, 3}));
}

TEST_F(GroundSectionsFile, AFileOfNeitherFormNamesBoth) {
  const auto file = read("a,b,c\n1,2,3\n");
  ASSERT_FALSE(file.ok());
  EXPECT_NE(file.error().message.find("偏距"), std::string::npos) << file.error().message;
  EXPECT_NE(file.error().message.find("左侧"), std::string::npos);
}

}  // namespace
}  // namespace curvestake::sectionfiles
