// Every reader's refusal of a bad file, worded in Chinese from its kind and fields: the window
// and the command line in Chinese show these, and none may fall back to the English message.
#include "road_job_text/reader_text.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "alignment_files/input_files.h"
#include "section_files/section_tables.h"

namespace curvestake::jobtext {
namespace {

namespace fs = std::filesystem;
using road::ReadError;
using road::ReadProblem;
using Reader = std::function<ReadError(const fs::path&)>;

template <typename Result>
ReadError refusalOf(const Result& result) {
  if (result.ok()) return ReadError{"(read)", 0, 0};
  return result.error();
}

const Reader kDesign = [](const fs::path& p) { return refusalOf(road::readRoadFile(p)); };
const Reader kProfile = [](const fs::path& p) { return refusalOf(road::readProfileFile(p)); };
const Reader kBreaks = [](const fs::path& p) { return refusalOf(road::readChainBreaksFile(p)); };
const Reader kSlopes = [](const fs::path& p) { return refusalOf(road::readCrossSlopesFile(p)); };
const Reader kPoints = [](const fs::path& p) { return refusalOf(road::readPointsFile(p)); };
const Reader kTemplate = [](const fs::path& p) {
  return refusalOf(sectionfiles::readTemplateFile(p.string()));
};
const Reader kSideSlopes = [](const fs::path& p) {
  return refusalOf(sectionfiles::readSideSlopesFile(p.string()));
};
const Reader kGround = [](const fs::path& p) {
  return refusalOf(sectionfiles::readGroundSectionsFile(p.string()));
};

// Two English words in a row (two letters or more each, apart by blanks or , ; :): what a
// sentence left in English would show.
bool holdsEnglish(const std::string& text) {
  const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  const auto isGap = [](char c) { return c == ' ' || c == ',' || c == ';' || c == ':'; };
  std::size_t previousWord = 0;  // the letters of the word before the gap, 0 if none
  std::size_t word = 0;          // the letters of the word being read
  bool inGap = false;
  for (const char c : text) {
    if (isLetter(c)) {
      if (inGap) word = 0, inGap = false;
      if (++word >= 2 && previousWord >= 2) return true;
    } else if (isGap(c) && word > 0) {
      if (!inGap) previousWord = word, inGap = true;
    } else if (!(isGap(c) && inGap)) {
      previousWord = word = 0, inGap = false;
    }
  }
  return false;
}

class ReaderRefusalInChinese : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "reader-text-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path write(const std::string& bytes) const {
    const fs::path path = folder_ / "input.csv";
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  fs::path folder_;
};

TEST_F(ReaderRefusalInChinese, EveryKindOfBadFileIsWordedInChinese) {
  struct Case {
    const char* what;
    Reader read;
    std::string bytes;
    ReadProblem problem;
    std::vector<std::string> words;  // each in the Chinese text
  };
  const std::string gbkJd = "\xBD\xBB\xB5\xE3";  // 交点 in GBK
  const Case cases[] = {
      {"bytes of no encoding",
       kDesign,
       "name,x,y\nJD1\x80\x80,1,2\n",
       ReadProblem::BadEncoding,
       {"第 2 行", "GB18030"}},
      {"rows in two encodings",
       kDesign,
       "交点号,x,y\n" + gbkJd + ",1,2\n",
       ReadProblem::MixedEncodings,
       {"第 2 行是 GBK", "第 1 行却是 UTF-8"}},
      {"not valid UTF-16",
       kDesign,
       std::string("\xFF\xFEn\0a\0\x00\xD8", 8),
       ReadProblem::BadUtf16,
       {"UTF-16"}},
      {"an empty file", kDesign, "\n\n", ReadProblem::NoTable, {"没有表格"}},
      {"no name column",
       kDesign,
       "x,y\n1,2\n3,4\n",
       ReadProblem::MissingColumn,
       {"第 1 行", "“交点号”或“点名”"}},
      {"no header", kDesign, "a,b\n1,2\n", ReadProblem::NoHeader, {"X、Y", "第 1 行"}},
      {"a header without rows", kDesign, "name,x,y\n", ReadProblem::NoRows, {"第 1 行"}},
      {"a quote never closed",
       kDesign,
       "name,x,y\n\"JD1,1,2\n3,4,5\n",
       ReadProblem::UnclosedQuote,
       {"第 2 行", "A 列", "引号"}},
      {"a control character in a name",
       kDesign,
       "name,x,y\nJD\x01,1,2\nJD2,3,4\n",
       ReadProblem::ControlCharacter,
       {"第 2 行", "A 列", "U+0001"}},
      {"a point without a name",
       kDesign,
       "name,x,y\n,1,2\nJD2,3,4\n",
       ReadProblem::NoName,
       {"第 2 行", "A 列"}},
      {"a second x column",
       kDesign,
       "name,x,y,x\nA,1,2,3\nB,3,4,5\n",
       ReadProblem::RepeatedColumn,
       {"第 1 行", "D 列", "B 列"}},
      {"a radius on the start point",
       kDesign,
       "name,x,y,radius\nA,0,0,100\nJD1,100,0,50\nB,100,100,\n",
       ReadProblem::StartOrEndValue,
       {"第 2 行", "D 列", "起点"}},
      {"a letter for a coordinate",
       kDesign,
       "name,x,y\nA,1,2\nB,3O,4\n",
       ReadProblem::NotANumber,
       {"第 3 行", "B 列", "“3O” 不是数"}},
      {"XML that is broken", kDesign, "<LandXML>\n<Alignments>\n", ReadProblem::NotXml, {"XML"}},
      {"XML that is no LandXML", kDesign, "<Road/>\n", ReadProblem::NotLandXml, {"<Road>"}},
      {"LandXML without an alignment",
       kDesign,
       "<LandXML></LandXML>\n",
       ReadProblem::NoAlignment,
       {"<Alignment>"}},
      {"XML for a table read only from CSV",
       kBreaks,
       "<LandXML/>\n",
       ReadProblem::XmlNotTable,
       {"XML"}},
      {"a negative vertical curve radius",
       kProfile,
       "chainage,elevation,radius\n0,10,\n100,12,-5\n200,11,\n",
       ReadProblem::Negative,
       {"第 3 行", "C 列", "“-5” 是负数"}},
      {"a profile of one point",
       kProfile,
       "chainage,elevation\n0,10\n",
       ReadProblem::TooFewRows,
       {"第 1 行", "起点和终点"}},
      {"a chain break that is no equation",
       kBreaks,
       "K1+000 = abc\n",
       ReadProblem::NotAQuantity,
       {"第 1 行", "A 列", "断链"}},
      {"cross slopes without their header",
       kSlopes,
       "a,b\n1,2\n",
       ReadProblem::NoHeader,
       {"桩号、左侧横坡、右侧横坡"}},
      {"a measured point's easting in words",
       kPoints,
       "name,x,y\nP1,1,east\n",
       ReadProblem::NotANumber,
       {"第 2 行", "C 列"}},
      {"a template's width in words",
       kTemplate,
       "side,code,width,slope\nleft,lane,abc,-2\n",
       ReadProblem::NotAQuantity,
       {"第 2 行", "C 列", "“width”", "“abc” 不是以米计的宽度"}},
      {"a template without a slope column",
       kTemplate,
       "side,code,width\nleft,lane,3.5\n",
       ReadProblem::NoHeader,
       {"侧、名称、宽度、横坡"}},
      {"a side slope's ratio in words",
       kSideSlopes,
       "side,kind,ratio\nleft,fill,steep\n",
       ReadProblem::NotAQuantity,
       {"第 2 行", "C 列", "1:m"}},
      {"a ground offset in words",
       kGround,
       "chainage,offset,elevation\nK0+100,x1,5\n",
       ReadProblem::NotAQuantity,
       {"第 2 行", "B 列", "不是以米计的偏距"}},
      {"a ground chainage in words",
       kGround,
       "chainage,offset,elevation\nnear,1,5\n",
       ReadProblem::NotAQuantity,
       {"第 2 行", "A 列", "不是桩号"}},
      {"ground of neither form", kGround, "a,b\n1,2\n", ReadProblem::NoHeader, {"桩号、偏距"}},
      {"a book's pair without its slash",
       kGround,
       "左侧,桩号,右侧\n-0.5 8,K0+100,-0.2/5\n",
       ReadProblem::NotAQuantity,
       {"第 2 行", "A 列", "高差/平距"}},
      {"a book's rise without its distance",
       kGround,
       "桩号,高差,平距\nK0+100,-0.5,\n",
       ReadProblem::NoPartner,
       {"第 2 行", "B 列", "高差旁边没有平距"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ReadError error = c.read(write(c.bytes));
    EXPECT_EQ(error.problem, c.problem) << error.message;
    const std::string chinese = chineseReadErrorText(error, error.message);
    EXPECT_NE(chinese, error.message);
    EXPECT_FALSE(holdsEnglish(chinese)) << chinese;
    for (const std::string& word : c.words)
      EXPECT_NE(chinese.find(word), std::string::npos) << chinese << " lacks " << word;
  }
}

TEST_F(ReaderRefusalInChinese, AFileThatCannotBeReadSaysWhyInChinese) {
  struct Case {
    const char* what;
    fs::path path;
    ReadProblem problem;
    std::string words;
  };
  const fs::path large = folder_ / "large.csv";
  {
    std::ofstream(large, std::ios::binary) << "name,x,y\n";
    fs::resize_file(large, road::kLargestInputFile + 1);  // sparse: nothing is written
  }
  const Case cases[] = {
      {"a missing file", folder_ / "missing.csv", ReadProblem::CannotOpen, "文件不存在"},
      {"a folder", folder_, ReadProblem::Folder, "文件夹"},
      {"a file beyond the limit", large, ReadProblem::TooLarge, "64 MiB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const Reader& read : {kDesign, kTemplate}) {
      const ReadError error = read(c.path);
      EXPECT_EQ(error.problem, c.problem) << error.message;
      const std::string chinese = chineseReadErrorText(error, error.message);
      EXPECT_NE(chinese.find(c.words), std::string::npos) << chinese;
      EXPECT_FALSE(holdsEnglish(chinese)) << chinese;
    }
  }
}

}  // namespace
}  // namespace curvestake::jobtext
