// The largest export: a workbook already holding 30 000 rows of nine texts gets 32 769 more
// (the largest stake table) and is saved. Target: under one second.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "xls/workbook.h"

namespace {

using curvestake::xls::Workbook;

// Stake-table-like texts: chainages and coordinates, mostly distinct.
std::u16string cellText(int row, int column) {
  std::string text = "K";
  text += std::to_string(row / 1000);
  text += '+';
  text += std::to_string(row % 1000);
  text += '.';
  text += std::to_string(column * 137 % 1000);
  text += ' ';
  return std::u16string(text.begin(), text.end());
}

std::filesystem::path preparedWorkbook() {
  const auto path = std::filesystem::temp_directory_path() /
                    ("curvestake-bench-" + std::to_string(::getpid()) + ".xls");
  Workbook book = Workbook::create();
  auto sheet = book.sheetAt(0);
  for (int row = 1; row <= 30000; ++row) {
    for (int column = 1; column <= 9; ++column) sheet.setText(row, column, cellText(row, column));
  }
  book.saveAs(path);
  return path;
}

void OpenAppendLargestTableAndSave(benchmark::State& state) {
  const auto source = preparedWorkbook();
  const auto target = source.string() + ".out.xls";
  for (auto _ : state) {
    Workbook book = Workbook::open(source);
    auto sheet = book.sheetAt(0);
    for (int row = 30001; row <= 30000 + 32769; ++row) {
      for (int column = 1; column <= 9; ++column) sheet.setText(row, column, cellText(row, column));
    }
    book.saveAs(target);
  }
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(target));
  std::filesystem::remove(source);
  std::filesystem::remove(target);
}
BENCHMARK(OpenAppendLargestTableAndSave)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The same, each row's nine texts written together, with room made for the rows first, as the
// stake workbook writes its blocks.
void OpenAppendLargestTableByRowsAndSave(benchmark::State& state) {
  const auto source = preparedWorkbook();
  const auto target = source.string() + ".out.xls";
  std::u16string texts[9];
  std::u16string_view views[9];
  for (auto _ : state) {
    Workbook book = Workbook::open(source);
    auto sheet = book.sheetAt(0);
    sheet.reserveNewRows(32769, 9);
    for (int row = 30001; row <= 30000 + 32769; ++row) {
      for (int column = 1; column <= 9; ++column) {
        texts[column - 1] = cellText(row, column);
        views[column - 1] = texts[column - 1];
      }
      sheet.setTexts(row, 1, views);
    }
    book.saveAs(target);
  }
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(target));
  std::filesystem::remove(source);
  std::filesystem::remove(target);
}
BENCHMARK(OpenAppendLargestTableByRowsAndSave)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
