#pragma once

#include <QFont>

namespace curvestake::roadui {

// The road window's face: a Hei (sans) CJK face, whose even strokes stay legible in dense
// tables and on the plan at 9 point, with the project's Song face as the fallback.
QFont roadWindowFont();

}  // namespace curvestake::roadui
