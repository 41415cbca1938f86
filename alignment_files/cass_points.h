#pragma once

#include <span>
#include <string>
#include <string_view>

#include "alignment/alignment.h"
#include "alignment/stake_out.h"

// The stakes as a CASS coordinate data file (.dat), the file Chinese survey offices plot points
// from: one point a line, "name,code,east,north,elevation", no header.
namespace curvestake::road {

// Every stake point (see stake_points.h: the centre, then the left and right stakes where their
// offset is not zero), the east (y) before the north (x), to 3 decimals (the millimetre CASS
// files carry). The code is the main point's name ("ZH JD3"), else empty; its comma stays, as
// CASS requires. The elevation is the point's design elevation from `elevations` (parallel to
// `stakes`); with `elevations` empty (no profile), or where it is not finite, 0.000, which is what
// CASS itself writes for a point without a height: its reader expects a number in the fifth field.
//
// CASS runs on Chinese Windows and reads its files in the system's code page: the text is GB18030,
// which is GBK for every character GBK has (so GBK readers read it as written) and still holds the
// rest; no BOM, which such a reader would take into the first name. CRLF line ends, as files made
// on Windows have. CASS knows no quoting: a comma in a name or code is written as the full-width
// "，", and control characters and bytes that are no UTF-8 are left out.
std::string writeCassPoints(std::span<const Stake> stakes, const StakeOptions& options,
                            std::span<const StakeElevations> elevations = {});

// A name or code as one CASS field, in UTF-8: commas made full-width, control characters and
// invalid bytes left out.
std::string cassField(std::string_view utf8);

}  // namespace curvestake::road
