#pragma once

#include <cstddef>
#include <string_view>

// The window's captioned fields in one table, read by the window (names, captions, start
// texts), by the export (captions) and by the command-line tool (start texts as defaults).
namespace curvestake {

// In the order of kCurveFields.
enum class CurveField {
  StartChainage,
  EndChainage,
  ZyX,
  ZyY,
  JdX,
  JdY,
  Radius,
  TangentAzimuth,
  StakeInterval,
  SingleChainage,
  LeftOffset,
  RightOffset,
};

struct CurveFieldRow {
  CurveField field;
  std::string_view fieldName;     // the text box's object name
  std::string_view labelName;     // the object name of the label captioning it
  std::u16string_view caption;    // the label's text, as the window shows it
  std::u16string_view startText;  // what the box holds when the window opens
};

// End chainage and tangent azimuth are filled by a computation; their boxes are not editable.
// clang-format off
inline constexpr CurveFieldRow kCurveFields[] = {
    {CurveField::StartChainage,  "Text2",  "Label1",  u"圆曲线起点桩号:",  u"0"},
    {CurveField::EndChainage,    "Text3",  "Label4",  u"圆曲线终点桩号:",  u"0"},
    {CurveField::ZyX,            "Text6",  "Label2",  u"曲线起点X坐标:",   u"0"},
    {CurveField::ZyY,            "Text7",  "Label3",  u"曲线起点Y坐标:",   u"0"},
    {CurveField::JdX,            "Text8",  "Label7",  u"交点X坐标:",       u"100"},
    {CurveField::JdY,            "Text9",  "Label8",  u"交点Y坐标:",       u"0"},
    {CurveField::Radius,         "Text5",  "Label6",  u"曲线半径:",        u"100"},
    {CurveField::TangentAzimuth, "Text13", "Label13", u"切线方位",         u""},
    {CurveField::StakeInterval,  "Text4",  "Label5",  u"桩  距:",          u"10"},
    {CurveField::SingleChainage, "Text11", "Label11", u"计算单个里程坐标", u"32"},
    {CurveField::LeftOffset,     "Text10", "Label10", u"中至左边距:",      u"10"},
    {CurveField::RightOffset,    "Text12", "Label12", u"中至右边距:",      u"10"},
};
// clang-format on

constexpr const CurveFieldRow& curveField(CurveField field) {
  return kCurveFields[static_cast<std::size_t>(field)];
}

constexpr bool curveFieldsInEnumOrder() {
  for (std::size_t i = 0; i < std::size(kCurveFields); ++i) {
    if (static_cast<std::size_t>(kCurveFields[i].field) != i) return false;
  }
  return true;
}
static_assert(curveFieldsInEnumOrder(), "curveField() indexes kCurveFields by the enum value");

}  // namespace curvestake
