#include "alignment_files/text_decoding.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "road_text/utf8_decoding.h"

namespace curvestake::road {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";

// The row a byte offset lies in, counting line feeds as a spreadsheet counts rows.
int rowOfOffset(std::string_view bytes, std::size_t offset) {
  const auto before = bytes.substr(0, std::min(offset, bytes.size()));
  return 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
}

// Converts with iconv; on an invalid or truncated sequence gives the offset of its first byte.
struct Conversion {
  std::string text;
  bool ok = false;
  std::size_t badOffset = 0;
};

Conversion convert(std::string_view bytes, const char* fromEncoding) {
  Conversion result;
  iconv_t cd = iconv_open("UTF-8", fromEncoding);
  if (cd == reinterpret_cast<iconv_t>(-1)) return result;
  // Every GB18030 or UTF-16 unit becomes at most 4 UTF-8 bytes per 2 input bytes, and a
  // 4-byte GB18030 sequence becomes at most 4: twice the input is always enough.
  std::string out(bytes.size() * 2 + 4, '\0');
  char* in = const_cast<char*>(bytes.data());  // iconv's signature, it does not write there
  std::size_t inLeft = bytes.size();
  char* outPtr = out.data();
  std::size_t outLeft = out.size();
  const std::size_t status = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  if (status == static_cast<std::size_t>(-1)) {
    result.badOffset = bytes.size() - inLeft;
    return result;
  }
  out.resize(out.size() - outLeft);
  result.text = std::move(out);
  result.ok = true;
  return result;
}

// How a row of a file that is not UTF-8 throughout is written.
enum class RowEncoding { Unknown, Utf8, Gbk };

// A row is UTF-8 when it is well-formed UTF-8 holding a character of three bytes or more, as
// every Chinese character is; GBK when it is not UTF-8 at all. A row of ASCII, or of UTF-8
// characters of two bytes only, tells nothing: GBK text can pass for those by chance.
RowEncoding encodingOfRow(std::string_view row) {
  bool wide = false;
  for (std::size_t i = 0; i < row.size();) {
    if (static_cast<unsigned char>(row[i]) < 0x80) {
      ++i;
      continue;
    }
    const Utf8Character c = utf8CharacterAt(row, i);
    if (!c.valid) return RowEncoding::Gbk;
    wide = wide || c.length >= 3;
    i += c.length;
  }
  return wide ? RowEncoding::Utf8 : RowEncoding::Unknown;
}

// A file whose rows are written partly in UTF-8 and partly in GBK (two files pasted together,
// a row added in another editor) reads as garbled names in either encoding: the first row that
// disagrees with the rows before it is named.
std::optional<ReadError> mixedEncodings(std::string_view bytes) {
  RowEncoding first = RowEncoding::Unknown;
  int firstRow = 0;
  int row = 0;
  for (std::size_t start = 0; start < bytes.size(); ++row) {
    const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
    const RowEncoding encoding = encodingOfRow(bytes.substr(start, end - start));
    start = end + 1;
    if (encoding == RowEncoding::Unknown) continue;
    if (first == RowEncoding::Unknown) {
      first = encoding;
      firstRow = row + 1;
    } else if (encoding != first) {
      const auto name = [](RowEncoding e) { return e == RowEncoding::Utf8 ? "UTF-8" : "GBK"; };
      return ReadError{"row " + std::to_string(row + 1) + " is written in " + name(encoding) +
                           " but row " + std::to_string(firstRow) + " in " + name(first) +
                           ": the file mixes two encodings; save it again in one (UTF-8)",
                       row + 1,
                       0,
                       ReadProblem::MixedEncodings,
                       {},
                       {},
                       {},
                       Quantity::None,
                       0,
                       firstRow,
                       name(encoding)};
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string_view> utf8TextAsIs(std::string_view fileBytes) {
  // A UTF-16 byte order mark (0xFF, 0xFE) is never valid UTF-8.
  if (fileBytes.starts_with(kUtf8Bom)) fileBytes.remove_prefix(kUtf8Bom.size());
  if (!isValidUtf8(fileBytes)) return std::nullopt;
  return fileBytes;
}

ReadResult<std::string> decodeText(std::string_view fileBytes) {
  if (const auto asIs = utf8TextAsIs(fileBytes)) return std::string(*asIs);
  if (fileBytes.starts_with(kUtf8Bom))
    fileBytes.remove_prefix(kUtf8Bom.size());
  else if (fileBytes.starts_with(kUtf16LeBom) || fileBytes.starts_with(kUtf16BeBom)) {
    Conversion utf16 = convert(fileBytes, "UTF-16");
    if (utf16.ok) return std::move(utf16.text);
    return ReadError{"the file starts as UTF-16 but is not valid UTF-16", 0, 0,
                     ReadProblem::BadUtf16};
  }
  if (auto mixed = mixedEncodings(fileBytes)) return *mixed;
  Conversion gb = convert(fileBytes, "GB18030");
  if (gb.ok) return std::move(gb.text);
  const int row = rowOfOffset(fileBytes, gb.badOffset);
  return ReadError{"row " + std::to_string(row) +
                       " holds bytes that are neither UTF-8 nor GB18030; save the file as "
                       "UTF-8 or as the spreadsheet program's CSV",
                   row, 0, ReadProblem::BadEncoding};
}

}  // namespace curvestake::road
