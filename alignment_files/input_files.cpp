#include "alignment_files/input_files.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <exception>
#include <fstream>
#include <system_error>

#include "alignment_files/chain_breaks_csv.h"
#include "alignment_files/cross_slopes_csv.h"
#include "alignment_files/design_table_cells.h"
#include "alignment_files/element_table_cells.h"
#include "alignment_files/landxml.h"
#include "alignment_files/profile_cells.h"
#include "alignment_files/profile_landxml.h"
#include "alignment_files/table_cells.h"
#include "alignment_files/text_decoding.h"
#include "memory_pages/present_pages.h"

namespace curvestake::road {
namespace {

constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";

ReadError tooLarge() {
  return ReadError{"it holds more than " + std::to_string(kLargestInputFile >> 20) +
                       " MiB, the most read from an input file; is it the right file?",
                   0,
                   0,
                   ReadProblem::TooLarge,
                   {},
                   {},
                   {},
                   Quantity::None,
                   static_cast<long long>(kLargestInputFile >> 20)};
}

// The system's reason in English, and its number for a front end that words it otherwise.
ReadError systemError(ReadProblem problem, const char* what, int number) {
  return ReadError{
      what + std::string(std::strerror(number)), 0, 0, problem, {}, {}, {}, Quantity::None, number};
}

bool startsWithAngle(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  const auto first = text.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && text[first] == '<';
}

// The text of an XML file in UTF-8, when the bytes are one: UTF-16 with a byte order mark is
// converted first, so that the XML readers count lines in the text they parse.
std::optional<std::string> xmlText(std::string_view bytes) {
  if (bytes.starts_with(kUtf16LeBom) || bytes.starts_with(kUtf16BeBom)) {
    auto text = decodeText(bytes);
    if (text.ok() && startsWithAngle(text.value())) return std::move(text).value();
    return std::nullopt;
  }
  if (startsWithAngle(bytes)) return std::string(bytes);
  return std::nullopt;
}

// The table kinds that have no LandXML form refuse an XML file plainly, rather than as a table
// whose header is missing.
ReadError xmlIsNoTable(std::string_view kind) {
  return ReadError{"this is an XML file; " + std::string(kind) +
                       " are read from a CSV table or the first sheet of an .xls workbook",
                   0, 0, ReadProblem::XmlNotTable};
}

template <typename T, typename Read>
ReadResult<T> readTableFile(const std::filesystem::path& path, std::string_view kind, Read read) {
  auto bytes = readFileBytes(path);
  if (!bytes.ok()) return bytes.error();
  if (!isWorkbookFile(bytes.value()) && xmlText(bytes.value())) return xmlIsNoTable(kind);
  return readTable<T>(TableSource::Content, bytes.value(), read);
}

}  // namespace

ReadResult<std::string> readFileBytes(const std::filesystem::path& path) {
  try {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
      return ReadError{"it is a folder", 0, 0, ReadProblem::Folder};
    std::ifstream in(path, std::ios::binary);
    if (!in) return systemError(ReadProblem::CannotOpen, "cannot open it: ", errno);
    // A regular file says its size; a device or a pipe is read up to the limit and no further.
    const auto size = std::filesystem::is_regular_file(path, ec)
                          ? std::filesystem::file_size(path, ec)
                          : std::uintmax_t{0};
    if (!ec && size > kLargestInputFile) return tooLarge();
    // The size it says is read straight into the answer, without a copy through a chunk; a
    // file that grows meanwhile, a device or a pipe goes on in chunks.
    const std::size_t expected = ec ? 0 : static_cast<std::size_t>(size);
    std::string bytes;
    bytes.reserve(expected);
    memory::makeRoomPresent(bytes);
    bytes.resize(expected);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    std::array<char, 1 << 16> chunk;
    while (in && (in.read(chunk.data(), chunk.size()) || in.gcount() > 0)) {
      bytes.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
      if (bytes.size() > kLargestInputFile) return tooLarge();
    }
    if (in.bad()) return systemError(ReadProblem::CannotRead, "cannot read it: ", errno);
    return bytes;
  } catch (const std::exception& e) {
    return ReadError{std::string("cannot read it: ") + e.what(), 0, 0, ReadProblem::CannotRead};
  }
}

ReadResult<DesignInput> readDesignFile(const std::filesystem::path& path) {
  auto road = readRoadFile(path);
  if (!road.ok()) return road.error();
  if (auto* table = std::get_if<DesignTable>(&road.value().table))
    return DesignInput{std::move(*table), road.value().startChainage};
  return ReadError{
      "it holds an element road (a table of elements, or spirals between two radii), "
      "which has no JD table",
      0, 0, ReadProblem::NoJdTable};
}

ReadResult<RoadInput> readRoadFile(const std::filesystem::path& path) {
  auto bytes = readFileBytes(path);
  if (!bytes.ok()) return bytes.error();
  if (!isWorkbookFile(bytes.value())) {
    if (const auto xml = xmlText(bytes.value())) {
      auto landXml = readLandXml(*xml);
      if (!landXml.ok()) return landXml.error();
      LandXmlAlignment& read = landXml.value();
      if (read.elements) return RoadInput{std::move(*read.elements), read.startChainage};
      return RoadInput{std::move(read.table), read.startChainage};
    }
  }
  // Both kinds name x and y columns: the element table is the one whose header names a length
  // and a radius of an element's end.
  return readTable<RoadInput>(TableSource::Content, bytes.value(), [](TableRows rows) {
    if (!isElementTable(rows)) return RoadInput{designTableFromRows(rows), std::nullopt};
    ElementTableCells read = elementTableFromRows(rows);
    const std::optional<double> start = read.table.rows.front().chainage;
    return RoadInput{std::move(read.table), start};
  });
}

ReadResult<ProfileInput> readProfileFile(const std::filesystem::path& path) {
  auto bytes = readFileBytes(path);
  if (!bytes.ok()) return bytes.error();
  if (!isWorkbookFile(bytes.value())) {
    if (const auto xml = xmlText(bytes.value())) {
      auto landXml = readProfileLandXml(*xml);
      if (!landXml.ok()) return landXml.error();
      return ProfileInput{std::move(landXml.value().table), std::move(landXml.value().notes)};
    }
  }
  auto table = readTable<ProfileTable>(TableSource::Content, bytes.value(), profileTableFromRows);
  if (!table.ok()) return table.error();
  return ProfileInput{std::move(table).value(), {}};
}

ReadResult<std::vector<ChainBreak>> readChainBreaksFile(const std::filesystem::path& path) {
  return readTableFile<std::vector<ChainBreak>>(path, "chain breaks", chainBreaksFromRows);
}

ReadResult<std::vector<CrossSlopeRow>> readCrossSlopesFile(const std::filesystem::path& path) {
  return readTableFile<std::vector<CrossSlopeRow>>(path, "cross slopes", crossSlopesFromRows);
}

ReadResult<std::vector<MeasuredPoint>> readPointsFile(const std::filesystem::path& path) {
  return readTableFile<std::vector<MeasuredPoint>>(path, "measured points", pointsFromRows);
}

}  // namespace curvestake::road
