#pragma once

#include <QFont>

// The faces the window asks for, each with its fallbacks in order of preference.
namespace curvestake::ui {

// Labels, fields and check boxes: a Song face at 9 point. Its 12-pixel line lets a wrapped
// caption show both lines in the 25-pixel labels, where the sans CJK faces need 35.
QFont windowFont();

// The compute button: "宋体" 10.5 point bold, else a Song-style CJK serif.
QFont buttonFont();

// The results box. Its table is aligned with blanks, so every character the stake rows use,
// ° ′ ″ included, must be exactly half as wide as a Chinese character: Unifont keeps that rule
// for all of them, while the CJK mono faces draw the angle marks narrower or twice as wide.
QFont resultsFont();

}  // namespace curvestake::ui
