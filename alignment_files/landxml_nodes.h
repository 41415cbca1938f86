#pragma once

#include <cstddef>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "alignment_files/read_result.h"

// What the LandXML readers (the plan's geometry, the profile) share in walking a parsed file.
namespace curvestake::road::landxml {

// An element's name without its namespace prefix ("lx:Line" gives "Line"), since writers
// differ in whether they prefix the LandXML namespace.
std::string_view localName(const pugi::xml_node& node);

// The first child element with this local name; an empty node when there is none.
pugi::xml_node child(const pugi::xml_node& node, std::string_view name);

// The 1-based line of the file that holds the byte at `offset`; a negative offset (pugixml's
// "unknown") counts as line 1.
int lineAtOffset(std::string_view fileBytes, std::ptrdiff_t offset);

// Thrown to leave a reader from deep inside the walk; the reader's entry point catches it and
// answers the error.
struct Failure {
  ReadError error;
};

// Throws the Failure "line N: what" for the line that holds the node.
[[noreturn]] void failAt(std::string_view fileBytes, const pugi::xml_node& node,
                         const std::string& what);

// The node's attribute `name` as a point's or element's name; throws the Failure naming the
// line when it holds control characters, which no output file can carry.
std::string nameOf(std::string_view fileBytes, const pugi::xml_node& node,
                   const char* attribute = "name");

}  // namespace curvestake::road::landxml
