#pragma once

#include <QIcon>
#include <QString>

// Who this program is: its scrolling title, the maker's note on the compute button and the icon.
namespace curvestake::ui {

// Program, organisation, maker and web address, separated by runs of blanks so that the
// scrolling title reads as four items.
inline const QString kWindowTitle = QStringLiteral(
    "曲桩通圆曲线里程坐标计算      青禾测绘技术组      石砚制作      "
    "https://curvestake.example.org      ");

inline const QString kMakerNote =
    QStringLiteral("欢迎您提出意见和建议，请到 https://curvestake.example.org 留言，谢谢！");

// Drawn rather than shipped, so the icon is crisp at every size the desktop asks for.
QIcon applicationIcon();

}  // namespace curvestake::ui
