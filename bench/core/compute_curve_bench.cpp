// The compute command from field texts to the finished results text and stake table.
#include <benchmark/benchmark.h>

#include "bench/largest_series.h"
#include "core/compute_curve.h"

namespace {

void computeWithInterval(benchmark::State& state, const char16_t* interval) {
  curvestake::CurveFieldTexts fields;
  fields.stakeInterval = interval;
  const curvestake::CurveInputs inputs = curvestake::readCurveInputs(fields);
  std::int64_t rows = 0;
  for (auto _ : state) {
    curvestake::CurveResult result = curvestake::computeCurve(inputs);
    rows = result.elements.rowCount;
    benchmark::DoNotOptimize(result);
  }
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["per_row"] =
      benchmark::Counter(static_cast<double>(rows) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The largest series laid out line by line and let go, as the command line prints it.
void BM_LargestSeriesLines(benchmark::State& state) {
  curvestake::CurveFieldTexts fields;
  fields.stakeInterval = kLargestSeriesInterval;
  const curvestake::CurveInputs inputs = curvestake::readCurveInputs(fields);
  const curvestake::CurveElements elements = curvestake::curveElementsOf(inputs);
  std::int64_t lines = 0;
  for (auto _ : state) {
    lines = 0;
    curvestake::forEachStakeLine(inputs, elements, [&](const curvestake::StakeLine& line, int) {
      benchmark::DoNotOptimize(line.text.data());
      ++lines;
    });
  }
  state.counters["lines"] = static_cast<double>(lines);
}

// The default curve: 15 stakes and the curve end.
void BM_DefaultCurve(benchmark::State& state) { computeWithInterval(state, u"10"); }
// The largest series the 16-bit stake index allows: 32767 stakes, the curve end, 32769 rows.
void BM_LargestSeries(benchmark::State& state) {
  computeWithInterval(state, kLargestSeriesInterval);
}

}  // namespace

BENCHMARK(BM_DefaultCurve)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LargestSeries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargestSeriesLines)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
