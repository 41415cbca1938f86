#pragma once

#include <gtest/gtest.h>

#include <array>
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

// A fresh folder per test, with helpers to read what a strict reader (xlrd) sees in a file.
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
