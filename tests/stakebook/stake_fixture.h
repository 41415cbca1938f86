#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/compute_curve.h"
#include "core/utf.h"
#include "stakebook/curve_export.h"
#include "stakebook/stake_workbook.h"
#include "xls/workbook.h"

// A fresh folder per test, with helpers to read what a strict reader (xlrd) and the .xls
// component's own reader see in a file, as the same lines.
class StakeWorkbookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/stake-workbook-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    folder = name;
    workbook = curvestake::stakeWorkbookPath(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // The lines xlrd prints for a file; empty when xlrd refuses it.
  static std::vector<std::string> xlrdLines(const std::filesystem::path& file) {
    const std::string command =
        std::string("/usr/bin/python3 " XLRD_CELLS_SCRIPT " '") + file.string() + "' 2>/dev/null";
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
      std::array<char, 4096> buf{};
      for (std::size_t n; (n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0;) {
        out.append(buf.data(), n);
      }
      if (::pclose(pipe) != 0) return {};
    }
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = out.find('\n', start)) != std::string::npos;
         start = end + 1) {
      lines.push_back(out.substr(start, end - start));
    }
    return lines;
  }

  // The lines xlrd prints, but for the column widths, as the component reads the file: the
  // sheets in order, then one line per cell holding a value. A number is written as Python's
  // repr writes it.
  static std::vector<std::string> componentLines(const std::filesystem::path& file) {
    curvestake::xls::Workbook book = curvestake::xls::Workbook::open(file);
    std::vector<std::string> lines = {"sheets"};
    for (int i = 0; i < book.sheetCount(); ++i) {
      lines[0] += "\t" + curvestake::toUtf8(book.sheetAt(i).name());
    }
    for (int i = 0; i < book.sheetCount(); ++i) {
      const curvestake::xls::Sheet sheet = book.sheetAt(i);
      const std::string head = "cell\t" + curvestake::toUtf8(sheet.name()) + "\t";
      for (const curvestake::xls::SheetCell& cell : sheet.cells()) {
        std::string value;
        if (const auto* text = std::get_if<std::u16string>(&cell.value)) {
          value = "text\t" + curvestake::toUtf8(*text);
        } else if (const auto* number = std::get_if<double>(&cell.value)) {
          value = "number\t" + pythonRepr(*number);
        } else {
          value = std::string("other\t") + (std::get<bool>(cell.value) ? "1" : "0");
        }
        lines.push_back(head + std::to_string(cell.row) + "\t" + std::to_string(cell.column) +
                        "\t" + value);
      }
    }
    return lines;
  }

  // xlrd's lines without the column widths, which the component gives in characters.
  static std::vector<std::string> withoutWidths(std::vector<std::string> lines) {
    std::erase_if(lines, [](const std::string& line) { return line.rfind("width\t", 0) == 0; });
    return lines;
  }

  // Python's repr of a float: the shortest digits that read back, in positional notation for
  // decimal exponents -4 to 15 (with ".0" for a whole number), in scientific notation beyond.
  static std::string pythonRepr(double value) {
    char buf[64];
    const std::string scientific(
        buf, std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific).ptr);
    const std::size_t e = scientific.find('e');
    const int exponent = std::stoi(scientific.substr(e + 1));
    if (exponent < -4 || exponent >= 16) return scientific;
    const bool negative = scientific[0] == '-';
    std::string digits = scientific.substr(negative ? 1 : 0, e - (negative ? 1 : 0));
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    std::string text;
    if (exponent < 0) {
      text = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
      const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
      if (digits.size() < integerDigits) digits.append(integerDigits - digits.size(), '0');
      const std::string fraction = digits.substr(integerDigits);
      text = digits.substr(0, integerDigits) + "." + (fraction.empty() ? "0" : fraction);
    }
    return negative ? "-" + text : text;
  }

  // The cell lines of one sheet, as a set for comparing whole layouts.
  static std::set<std::string> cellsOf(const std::vector<std::string>& lines,
                                       const std::string& sheet) {
    std::set<std::string> cells;
    for (const std::string& line : lines) {
      if (line.rfind("cell\t" + sheet + "\t", 0) == 0) cells.insert(line);
    }
    return cells;
  }

  static std::string cellLine(const std::string& sheet, int row, int column,
                              const std::u16string& text) {
    return "cell\t" + sheet + "\t" + std::to_string(row) + "\t" + std::to_string(column) +
           "\ttext\t" + curvestake::toUtf8(text);
  }
  static std::string numberLine(const std::string& sheet, int row, int column, double value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", value);
    return "cell\t" + sheet + "\t" + std::to_string(row) + "\t" + std::to_string(column) +
           "\tnumber\t" + buf;
  }

  static std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  static curvestake::CurveResult compute(const char16_t* interval = u"10") {
    curvestake::CurveFieldTexts fields;
    fields.stakeInterval = interval;
    return curvestake::computeCurve(curvestake::readCurveInputs(fields));
  }

  // An export request as the window makes it for the default fields and `result`.
  static curvestake::ExportRequest requestFor(const curvestake::CurveResult& result,
                                              const char16_t* interval = u"10") {
    curvestake::CurveFieldTexts fields;
    fields.stakeInterval = interval;
    return curvestake::makeExportRequest(fields, result, {u"07-03-2008", u"09:05:01"});
  }

  std::filesystem::path folder;
  std::filesystem::path workbook;
  const std::string circular = curvestake::toUtf8(curvestake::kCircularCurveSheet);
};
