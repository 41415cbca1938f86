#include "alignment_files/landxml_nodes.h"

#include <algorithm>

#include "road_text/quoted_text.h"

namespace curvestake::road::landxml {

std::string_view localName(const pugi::xml_node& node) {
  std::string_view name = node.name();
  const auto colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

pugi::xml_node child(const pugi::xml_node& node, std::string_view name) {
  for (pugi::xml_node c : node.children())
    if (c.type() == pugi::node_element && localName(c) == name) return c;
  return {};
}

int lineAtOffset(std::string_view fileBytes, std::ptrdiff_t offset) {
  const auto end = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, offset));
  const auto before = fileBytes.substr(0, std::min(end, fileBytes.size()));
  return 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
}

void failAt(std::string_view fileBytes, const pugi::xml_node& node, const std::string& what) {
  const int line = lineAtOffset(fileBytes, node.offset_debug());
  throw Failure{ReadError{"line " + std::to_string(line) + ": " + what, line, 0,
                          ReadProblem::LandXmlContent}};
}

std::string nameOf(std::string_view fileBytes, const pugi::xml_node& node, const char* attribute) {
  const std::string name = node.attribute(attribute).value();
  if (const auto control = firstControlCharacter(name)) {
    const int line = lineAtOffset(fileBytes, node.offset_debug());
    ReadError error{"line " + std::to_string(line) + ": " + std::string(attribute) + "=" +
                        inQuotes(name) + " holds the control character " +
                        controlCharacterName(*control) + ", which no output file can carry",
                    line, 0, ReadProblem::ControlCharacter};
    error.header = attribute;
    error.cell = name;
    error.number = static_cast<long long>(*control);
    throw Failure{std::move(error)};
  }
  return name;
}

}  // namespace curvestake::road::landxml
