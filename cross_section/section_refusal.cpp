#include "cross_section/section_refusal.h"

#include <cmath>
#include <utility>

#include "road_text/number_writing.h"

namespace curvestake::road {

const char* sectionColumnName(SectionColumn column) {
  switch (column) {
    case SectionColumn::Side:
      return "side";
    case SectionColumn::Code:
      return "code";
    case SectionColumn::Width:
      return "width";
    case SectionColumn::Slope:
      return "slope";
    case SectionColumn::Rotates:
      return "rotates";
    case SectionColumn::Widens:
      return "widens";
    case SectionColumn::Chainage:
      return "chainage";
    case SectionColumn::LeftSlope:
      return "left";
    case SectionColumn::RightSlope:
      return "right";
    case SectionColumn::LeftWidening:
      return "left_widening";
    case SectionColumn::RightWidening:
      return "right_widening";
    case SectionColumn::None:
      break;
  }
  return "";
}

namespace section_detail {

std::string numberText(double value) {
  if (std::isnan(value)) return "";
  return shortestText(value);
}

int rowNumber(std::size_t index, int sourceRow) {
  return sourceRow > 0 ? sourceRow : static_cast<int>(index + 1);
}

SectionRefusal cellRefusal(SectionRefusalKind kind, SectionTable table, std::size_t index,
                           int sourceRow, SectionColumn column, std::string value,
                           const std::string& what) {
  std::string message =
      (table == SectionTable::Template ? "template row " : "superelevation row ") +
      std::to_string(rowNumber(index, sourceRow)) + " (" + sectionColumnName(column) + "): " + what;
  return SectionRefusal{kind, table, index, column, std::move(value), std::move(message)};
}

}  // namespace section_detail
}  // namespace curvestake::road
