#pragma once

#include <string>
#include <vector>

#include "core/compute_curve.h"
#include "core/curve_inputs.h"

// Runs the compute command on the window's start values changed by `change`.
template <typename Change>
curvestake::CurveResult computeWith(Change change) {
  curvestake::CurveFieldTexts fields;
  change(fields);
  return curvestake::computeCurve(curvestake::readCurveInputs(fields));
}

inline curvestake::CurveResult computeDefault() {
  return computeWith([](curvestake::CurveFieldTexts&) {});
}

// The lines of a results text, without their CR LF.
inline std::vector<std::u16string> linesOf(const std::u16string& text) {
  std::vector<std::u16string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(u"\r\n", start)) != std::u16string::npos;
       start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// A stake row's nine texts without their trailing blanks.
inline std::vector<std::u16string> trimmedFields(const curvestake::StakeTable& table, int row) {
  std::vector<std::u16string> out;
  for (int c = 1; c <= 9; ++c) {
    std::u16string s(table.cell(row, c));
    s.erase(s.find_last_not_of(u' ') + 1);
    out.push_back(s);
  }
  return out;
}
