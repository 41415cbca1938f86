#include "core/field_fill.h"

namespace curvestake {

void padField(std::u16string& line, std::size_t fieldStart, std::size_t width) {
  const std::size_t length = line.size() - fieldStart;
  if (length < width) line.append(width - length, u' ');
}

std::u16string dincang(std::u16string strrr) {
  padField(strrr, 0, kStakeFieldUnits);
  return strrr;
}

std::u16string dincang10(std::u16string strrr) {
  padField(strrr, 0, kChainageFieldUnits);
  return strrr;
}

}  // namespace curvestake
