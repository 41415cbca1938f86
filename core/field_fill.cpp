#include "core/field_fill.h"

namespace curvestake {
namespace {
std::u16string padTo(std::u16string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), u' ');
  return text;
}
}  // namespace

std::u16string dincang(std::u16string strrr) { return padTo(std::move(strrr), 13); }
std::u16string dincang10(std::u16string strrr) { return padTo(std::move(strrr), 12); }

}  // namespace curvestake
