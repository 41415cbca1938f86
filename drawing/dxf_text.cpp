#include "drawing/dxf_text.h"

#include <iconv.h>

#include <array>
#include <cstdint>
#include <cstdio>

#include "road_text/utf8_decoding.h"

namespace curvestake::drawing {

namespace {

// One converter for a whole text; closed however the conversion ends.
class GbkConverter {
 public:
  GbkConverter() : cd_(iconv_open("GBK", "UTF-8")) {}
  ~GbkConverter() {
    if (usable()) iconv_close(cd_);
  }
  GbkConverter(const GbkConverter&) = delete;
  GbkConverter& operator=(const GbkConverter&) = delete;

  bool usable() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // The GBK bytes of one UTF-8 character, or false when GBK has no such character.
  bool convert(std::string_view character, std::string& out) {
    if (!usable()) return false;
    std::array<char, 8> buffer{};
    char* in = const_cast<char*>(character.data());  // iconv's signature; it does not write there
    std::size_t inLeft = character.size();
    char* to = buffer.data();
    std::size_t toLeft = buffer.size();
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // a fresh state for each character
    if (iconv(cd_, &in, &inLeft, &to, &toLeft) == static_cast<std::size_t>(-1) || inLeft != 0) {
      return false;
    }
    out.append(buffer.data(), static_cast<std::size_t>(to - buffer.data()));
    return true;
  }

 private:
  iconv_t cd_;
};

}  // namespace

std::string dxfText(std::string_view text) {
  GbkConverter gbk;
  std::string out;
  while (!text.empty()) {
    const road::Utf8Character decoded = road::utf8CharacterAt(text, 0);
    if (!decoded.valid) {
      text.remove_prefix(1);
      continue;
    }
    const std::uint32_t c = decoded.code;
    const std::size_t length = decoded.length;
    if (c == '^') {
      out += "^ ";
    } else if (c == '%') {
      out += "%%%";
    } else if (c < 0x20 || c == 0x7F) {
      // left out
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (!gbk.convert(text.substr(0, length), out)) {
      std::array<char, 16> escape{};
      std::snprintf(escape.data(), escape.size(), c > 0xFFFF ? "\\U+%08X" : "\\U+%04X",
                    static_cast<unsigned>(c));
      out += escape.data();
    }
    text.remove_prefix(length);
  }
  return out;
}

}  // namespace curvestake::drawing
