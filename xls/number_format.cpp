#include "xls/number_format.h"

#include <exception>
#include <optional>

#include "xls/biff_string.h"
#include "xls/bytes.h"

namespace curvestake::xls::detail {

namespace {

constexpr std::uint16_t kFormatRecord = 0x041E;  // FORMAT (2.4.126)
constexpr std::uint16_t kPercent = 9;            // built in: 0%
constexpr std::uint16_t kPercentTwoPlaces = 10;  // built in: 0.00%

}  // namespace

bool formatCodeShowsPercent(std::u16string_view code) {
  bool quoted = false;
  int bracketDepth = 0;
  for (std::size_t i = 0; i < code.size(); ++i) {
    const char16_t c = code[i];
    if (quoted) {
      quoted = c != u'"';
    } else if (c == u'"') {
      quoted = true;
    } else if (c == u'\\' || c == u'_' || c == u'*') {
      ++i;  // the next character is shown (or padded with) as it is
    } else if (c == u'[') {
      ++bracketDepth;
    } else if (c == u']' && bracketDepth > 0) {
      --bracketDepth;
    } else if (c == u'%' && bracketDepth == 0) {
      return true;
    }
  }
  return false;
}

bool xfShowsPercent(std::span<const Record> globals, std::uint16_t xf) {
  std::size_t index = 0;
  std::optional<std::uint16_t> ifmt;
  for (const Record& record : globals) {
    if (record.id != rid::kXf) continue;
    if (index++ != xf) continue;
    if (record.data.size() >= 4) ifmt = getU16(record.data, 2);
    break;
  }
  if (!ifmt) return false;
  if (*ifmt == kPercent || *ifmt == kPercentTwoPlaces) return true;
  for (const Record& record : globals) {
    if (record.id != kFormatRecord || record.data.size() < 2 || getU16(record.data, 0) != *ifmt)
      continue;
    try {
      ByteReader in(record.data);
      in.skip(2);
      return formatCodeShowsPercent(readUnicodeString(in));
    } catch (const std::exception&) {  // a code cut short: no format to tell
      return false;
    }
  }
  return false;
}

}  // namespace curvestake::xls::detail
