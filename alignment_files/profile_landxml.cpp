#include "alignment_files/profile_landxml.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <pugixml.hpp>

#include "alignment_files/cell_text.h"
#include "alignment_files/landxml_nodes.h"
#include "road_text/number_reading.h"
#include "road_text/number_writing.h"
#include "road_text/quoted_text.h"

namespace curvestake::road {
namespace {

using landxml::child;
using landxml::Failure;
using landxml::localName;

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  int lineAt(std::ptrdiff_t offset) const { return landxml::lineAtOffset(bytes_, offset); }

  [[noreturn]] void fail(const pugi::xml_node& node, const std::string& what) const {
    landxml::failAt(bytes_, node, what);
  }

  std::string nameOf(const pugi::xml_node& node) const { return landxml::nameOf(bytes_, node); }

  // "station elevation"
  void stationAndElevation(const pugi::xml_node& node, ProfilePoint& point) const {
    const std::string_view text = node.child_value();
    double values[2] = {0, 0};
    int count = 0;
    std::size_t i = 0;
    while (true) {
      i = text.find_first_not_of(" \t\r\n", i);
      if (i == std::string_view::npos) break;
      const auto end = std::min(text.find_first_of(" \t\r\n", i), text.size());
      const NumberReading number = readNumber(text.substr(i, end - i));
      if (count == 2 || number.status != NumberStatus::Number) count = 3;
      if (count == 3) break;
      values[count++] = number.value;
      i = end;
    }
    if (count != 2) {
      fail(node, "<" + std::string(localName(node)) + "> " + inQuotes(text) +
                     " is not \"station elevation\"");
    }
    point.chainage = values[0];
    point.elevation = values[1];
  }

  double attribute(const pugi::xml_node& node, const char* name) const {
    const auto value = node.attribute(name);
    if (!value) return 0;
    const NumberReading number = readNumber(value.value());
    if (number.status != NumberStatus::Number || number.value < 0) {
      fail(node, "<" + std::string(localName(node)) + "> " + name + "=" + inQuotes(value.value()) +
                     " is not a number ≥ 0");
    }
    return number.value;
  }

 private:
  std::string_view bytes_;
};

pugi::xml_node firstProfAlign(const pugi::xml_node& root) {
  for (pugi::xml_node group : root.children()) {
    if (localName(group) != "Alignments") continue;
    for (pugi::xml_node alignment : group.children()) {
      if (localName(alignment) != "Alignment") continue;
      for (pugi::xml_node profile : alignment.children())
        if (localName(profile) == "Profile")
          if (pugi::xml_node found = child(profile, "ProfAlign")) return found;
    }
  }
  return {};
}

LandXmlProfile read(const Reader& reader, const pugi::xml_node& profAlign) {
  LandXmlProfile result;
  result.name = profAlign.attribute("name").value();
  std::vector<pugi::xml_node> nodes;
  for (pugi::xml_node node : profAlign.children()) {
    if (node.type() != pugi::node_element) continue;
    const std::string_view kind = localName(node);
    if (kind == "UnsymParaCurve")
      reader.fail(node, "unsymmetric vertical curves (<UnsymParaCurve>) are not read");
    if (kind == "PVI" || kind == "ParaCurve" || kind == "CircCurve") nodes.push_back(node);
  }
  if (nodes.size() < 2) reader.fail(profAlign, "the <ProfAlign> holds fewer than two points");
  for (std::size_t k = 0; k < nodes.size(); ++k) {
    const pugi::xml_node node = nodes[k];
    const std::string_view kind = localName(node);
    const bool isEnd = k == 0 || k + 1 == nodes.size();
    if (isEnd && kind != "PVI") {
      reader.fail(node, std::string(k == 0 ? "the first" : "the last") + " point is a <" +
                            std::string(kind) + ">: a profile starts and ends with a <PVI>");
    }
    ProfilePoint point;
    point.name = reader.nameOf(node);
    reader.stationAndElevation(node, point);
    if (kind == "ParaCurve") point.length = reader.attribute(node, "length");
    if (kind == "CircCurve") {
      point.radius = reader.attribute(node, "radius");
      if (point.radius == 0) point.length = reader.attribute(node, "length");
      result.notes.push_back("line " + std::to_string(reader.lineAt(node.offset_debug())) +
                             ": the circular vertical curve at station " +
                             shortestText(point.chainage) +
                             " is read as the parabola of road practice with the same " +
                             (point.radius > 0 ? "radius" : "length"));
    }
    result.table.points.push_back(std::move(point));
  }
  return result;
}

}  // namespace

ReadResult<LandXmlProfile> readProfileLandXml(std::string_view fileBytes) {
  try {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(
        fileBytes.data(), fileBytes.size(), pugi::parse_default, pugi::encoding_auto);
    const Reader reader(fileBytes);
    if (!parsed) {
      const int line = reader.lineAt(parsed.offset);
      return ReadError{
          "line " + std::to_string(line) + ": not well-formed XML (" + parsed.description() + ")",
          line, 0, ReadProblem::NotXml};
    }
    const pugi::xml_node root = document.document_element();
    if (localName(root) != "LandXML") {
      return fileRefusal(
          "this is XML but not LandXML (its root element is <" + shortened(localName(root)) + ">)",
          reader.lineAt(root.offset_debug()), ReadProblem::NotLandXml,
          std::string(localName(root)));
    }
    const pugi::xml_node profAlign = firstProfAlign(root);
    if (!profAlign)
      return ReadError{"the file holds no <Profile> with a <ProfAlign>", 0, 0,
                       ReadProblem::NoProfile};
    return read(reader, profAlign);
  } catch (const Failure& failure) {
    return failure.error;
  } catch (const std::exception& e) {  // memory running out on a huge file
    return ReadError{std::string("the profile could not be read: ") + e.what(), 0, 0,
                     ReadProblem::Unreadable};
  }
}

}  // namespace curvestake::road
