#include "alignment_files/road_file.h"

#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <string_view>

#include "alignment_files/design_file.h"
#include "alignment_files/element_table_cells.h"
#include "alignment_files/first_sheet_cells.h"
#include "alignment_files/landxml.h"
#include "alignment_files/text_decoding.h"

namespace curvestake::road {
namespace {

constexpr std::string_view kCompoundFileSignature = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";

bool looksLikeXml(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  const auto first = bytes.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && bytes.substr(first).starts_with("<");
}

// The grid of an element table: the first sheet of a workbook or a delimited text; none when the
// file holds something else (a JD table, a file no reader takes), which readDesignBytes then
// reads or refuses in its own words.
std::optional<CellRows> elementTableGrid(std::string_view bytes) {
  if (bytes.starts_with(kCompoundFileSignature)) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    auto cells = firstSheetCells(std::span(data, bytes.size()));
    if (!cells.ok() || !isElementTable(cells.value())) return std::nullopt;
    return std::move(cells).value();
  }
  auto text = decodeText(bytes);
  if (!text.ok()) return std::nullopt;
  CellRows rows = splitDelimited(text.value(), detectSeparator(text.value()));
  if (!isElementTable(rows)) return std::nullopt;
  return rows;
}

}  // namespace

ReadResult<RoadInput> readRoadFile(const std::filesystem::path& path) {
  auto bytes = readFileBytes(path);
  if (!bytes.ok()) return bytes.error();
  if (looksLikeXml(bytes.value())) {
    auto landXml = readLandXml(bytes.value());
    if (!landXml.ok()) return landXml.error();
    LandXmlAlignment& read = landXml.value();
    if (read.elements) return RoadInput{std::move(*read.elements), read.startChainage};
    return RoadInput{std::move(read.table), read.startChainage};
  }
  try {
    if (auto grid = elementTableGrid(bytes.value())) {
      auto read = elementTableFromCells(*grid);
      if (!read.ok()) return read.error();
      const std::optional<double> start = read.value().table.rows.front().chainage;
      return RoadInput{std::move(read.value().table), start};
    }
  } catch (const std::exception& e) {  // memory running out on a huge file
    return ReadError{std::string("the table could not be read: ") + e.what(), 0, 0};
  }
  auto design = readDesignBytes(bytes.value());
  if (!design.ok()) return design.error();
  return RoadInput{std::move(design.value().table), design.value().startChainage};
}

}  // namespace curvestake::road
