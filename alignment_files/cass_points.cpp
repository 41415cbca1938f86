#include "alignment_files/cass_points.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <vector>

#include "alignment_files/cell_text.h"
#include "alignment_files/stake_points.h"
#include "alignment_files/text_decoding.h"
#include "road_text/number_writing.h"
#include "road_text/utf8_decoding.h"

namespace curvestake::road {

namespace {

constexpr int kCassDecimals = 3;
constexpr std::string_view kCassLineEnd = "\r\n";
constexpr std::string_view kFullWidthComma = "\xEF\xBC\x8C";  // U+FF0C

// The length of the UTF-8 sequence a lead byte starts, 0 for a byte no sequence starts with.
std::size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool isAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// UTF-8 to GB18030 with one converter for the whole file; closed however the writing ends.
class Gb18030 {
 public:
  Gb18030() : cd_(iconv_open("GB18030", "UTF-8")) {}
  ~Gb18030() {
    if (usable()) iconv_close(cd_);
  }
  Gb18030(const Gb18030&) = delete;
  Gb18030& operator=(const Gb18030&) = delete;

  // Appends valid UTF-8 `text` in GB18030; a character the converter cannot take becomes '?'.
  void append(std::string_view text, std::string& out) {
    if (isAscii(text)) {
      out += text;
      return;
    }
    while (!text.empty()) {
      const std::size_t length = sequenceLength(static_cast<unsigned char>(text.front()));
      if (!usable() || !appendCharacter(text.substr(0, length), out)) out += '?';
      text.remove_prefix(length);
    }
  }

 private:
  bool usable() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  bool appendCharacter(std::string_view character, std::string& out) {
    std::array<char, 8> buffer{};
    char* in = const_cast<char*>(character.data());  // iconv's signature; it does not write there
    std::size_t inLeft = character.size();
    char* to = buffer.data();
    std::size_t toLeft = buffer.size();
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd_, &in, &inLeft, &to, &toLeft) == static_cast<std::size_t>(-1) || inLeft != 0)
      return false;
    out.append(buffer.data(), static_cast<std::size_t>(to - buffer.data()));
    return true;
  }

  iconv_t cd_;
};

}  // namespace

std::string cassField(std::string_view utf8) {
  std::string field;
  field.reserve(utf8.size());
  while (!utf8.empty()) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    const std::size_t length = sequenceLength(lead);
    if (length == 0 || length > utf8.size() || !isValidUtf8(utf8.substr(0, length))) {
      utf8.remove_prefix(1);
      continue;
    }
    if (lead == ',') {
      field += kFullWidthComma;
    } else if (lead >= 0x20 && lead != 0x7F) {
      field += utf8.substr(0, length);
    }
    utf8.remove_prefix(length);
  }
  return field;
}

std::string writeCassPoints(std::span<const Stake> stakes, const StakeOptions& options,
                            std::span<const StakeElevations> elevations) {
  // stakePoints gives each stake its centre, then its left and right points when they exist.
  const std::size_t pointsPerStake = 1 + (options.leftOffset != 0) + (options.rightOffset != 0);
  const std::vector<StakePoint> points = stakePoints(stakes, options);
  Gb18030 gb18030;
  std::string out;
  out.reserve(points.size() * 48);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const StakePoint& point = points[i];
    double z = 0;
    if (!elevations.empty()) {
      const StakeElevations& stake = elevations[i / pointsPerStake];
      z = point.side == StakeSide::Left    ? stake.leftZ
          : point.side == StakeSide::Right ? stake.rightZ
                                           : stake.z;
      if (!std::isfinite(z)) z = 0;
    }
    gb18030.append(cassField(point.name), out);
    out += ',';
    gb18030.append(cassField(point.code), out);
    out += ',' + fixedText(point.y, kCassDecimals);
    out += ',' + fixedText(point.x, kCassDecimals);
    out += ',' + fixedText(z, kCassDecimals);
    out += kCassLineEnd;
  }
  return out;
}

}  // namespace curvestake::road
