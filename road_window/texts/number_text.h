#pragma once

#include <QString>
#include <optional>

// Numbers as the window shows and reads them: the road's own texts (road_text/) as QStrings.
namespace curvestake::roadui {

// The shortest text that reads back to the same double ("3512.118", not "3512.1179999999999").
QString shortestText(double value);

// A coordinate or length to a fixed number of decimals, as the tables show it; a value that
// shows as zero has no sign.
QString fixedText(double value, int decimals);

// A coordinate or elevation as design tables print it, to the millimetre at least, so that a
// column of them lines up; more decimals where the value has them, so that it reads back exactly.
QString millimetreText(double value);

// The number a cell holds, read as road::readNumber reads it: blanks around it ignored, nothing
// else may stand beside it. NaN, infinity and overflow are no number.
std::optional<double> readNumber(const QString& text);

}  // namespace curvestake::roadui
