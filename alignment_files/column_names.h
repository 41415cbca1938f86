#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

// Headers of table columns, matched the way a person writes them.
namespace curvestake::road {

// The header reduced to what tells columns apart: full-width ASCII forms (Ｘ) made ASCII,
// letters made lower case, spaces, '_' and '-' dropped, and a trailing unit in brackets
// ("半径(m)", "R（米）", "X [m]") taken off; ideographic spaces dropped too.
std::string normalizedHeader(std::string_view header);

// The field one of whose synonyms (each written normalized) is the normalized header; none
// when no synonym matches.
template <typename Field>
std::optional<Field> fieldOfHeader(std::string_view header,
                                   std::span<const std::pair<Field, std::string_view>> synonyms) {
  const std::string key = normalizedHeader(header);
  for (const auto& [field, name] : synonyms)
    if (key == name) return field;
  return std::nullopt;
}

}  // namespace curvestake::road
