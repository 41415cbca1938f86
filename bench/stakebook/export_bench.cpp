// A compute press with the export box ticked: the computation, then its block appended to the
// stake workbook with a locked, atomic save.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "bench/largest_series.h"
#include "core/compute_curve.h"
#include "stakebook/curve_export.h"
#include "stakebook/stake_workbook.h"

namespace {

using namespace curvestake;

std::filesystem::path benchFolder() {
  auto folder = std::filesystem::temp_directory_path() /
                ("curvestake-export-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  return folder;
}

CurveResult computeWithInterval(const char16_t* interval) {
  CurveFieldTexts fields;
  fields.stakeInterval = interval;
  return computeCurve(readCurveInputs(fields));
}

ExportRequest requestFor(const CurveResult& result, const char16_t* interval) {
  CurveFieldTexts fields;
  fields.stakeInterval = interval;
  return makeExportRequest(fields, result);
}

// Compute and export into a copy of `prepared`, renewed before every iteration.
void pressWithExport(benchmark::State& state, const std::filesystem::path& prepared,
                     const char16_t* interval) {
  const auto target = prepared.parent_path() / "target.xls";
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::copy_file(prepared, target, std::filesystem::copy_options::overwrite_existing);
    state.ResumeTiming();
    const CurveResult result = computeWithInterval(interval);
    const ExportResult exported = exportToStakeWorkbook(target, requestFor(result, interval));
    if (exported.failure) state.SkipWithError("export failed");
  }
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(target));
}

void BM_DefaultCurveInto200Blocks(benchmark::State& state) {
  const auto folder = benchFolder();
  const auto prepared = stakeWorkbookPath(folder);
  prepareStakeWorkbook(prepared);
  const CurveResult result = computeWithInterval(u"10");
  for (int block = 0; block < 200; ++block)
    exportToStakeWorkbook(prepared, requestFor(result, u"10"));
  pressWithExport(state, prepared, u"10");
  std::filesystem::remove_all(folder);
}

// The largest series: 32 769 table rows.
void BM_LargestTableIntoNewWorkbook(benchmark::State& state) {
  const auto folder = benchFolder();
  const auto prepared = stakeWorkbookPath(folder);
  prepareStakeWorkbook(prepared);
  pressWithExport(state, prepared, kLargestSeriesInterval);
  std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(BM_DefaultCurveInto200Blocks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargestTableIntoNewWorkbook)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK_MAIN();
