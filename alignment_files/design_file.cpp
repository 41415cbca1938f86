#include "alignment_files/design_file.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <fstream>
#include <iterator>
#include <span>
#include <system_error>

#include "alignment_files/design_table_csv.h"
#include "alignment_files/design_table_xls.h"
#include "alignment_files/landxml.h"

namespace curvestake::road {
namespace {

constexpr std::string_view kCompoundFileSignature = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
constexpr std::string_view kZipSignature = "PK\x03\x04";

bool looksLikeXml(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  const auto first = bytes.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && bytes.substr(first).starts_with("<");
}

}  // namespace

// The contents decide, not the name: a table saved as .xls under a .csv name (as some
// programs' "export" does) is still read.
ReadResult<DesignInput> readDesignBytes(std::string_view bytes) {
  auto asInput = [](ReadResult<DesignTable> table) -> ReadResult<DesignInput> {
    if (!table.ok()) return table.error();
    return DesignInput{std::move(table).value(), std::nullopt};
  };
  if (bytes.starts_with(kCompoundFileSignature) || bytes.starts_with(kZipSignature)) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    return asInput(readDesignTableXls(std::span(data, bytes.size())));
  }
  if (looksLikeXml(bytes)) {
    auto landXml = readLandXml(bytes);
    if (!landXml.ok()) return landXml.error();
    if (landXml.value().elements)
      return ReadError{"an element road (spirals between two radii) has no JD table", 0, 0};
    return DesignInput{std::move(landXml.value().table), landXml.value().startChainage};
  }
  return asInput(readDesignTableCsv(bytes));
}

ReadResult<std::string> readFileBytes(const std::filesystem::path& path) {
  try {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return ReadError{"it is a folder", 0, 0};
    std::ifstream in(path, std::ios::binary);
    if (!in) return ReadError{std::string("cannot open it: ") + std::strerror(errno), 0, 0};
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return ReadError{std::string("cannot read it: ") + std::strerror(errno), 0, 0};
    return bytes;
  } catch (const std::exception& e) {
    return ReadError{std::string("cannot read it: ") + e.what(), 0, 0};
  }
}

ReadResult<DesignInput> readDesignFile(const std::filesystem::path& path) {
  auto bytes = readFileBytes(path);
  if (!bytes.ok()) return bytes.error();
  return readDesignBytes(bytes.value());
}

}  // namespace curvestake::road
