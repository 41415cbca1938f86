// A compute press for the longest stake series the engine produces, measured from the click to
// the repainted window. Targets: under 300 ms; with the export box ticked, under 0.5 s until the
// results show and the workbook is saved.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstdlib>
#include <filesystem>

#include "bench/largest_series.h"
#include "stakebook/stake_workbook.h"
#include "ui/form1.h"
#include "ui/stake_workbook_link.h"

namespace {

// Made on first use: the window needs an application object, and measuring needs no display
// unless one is asked for. It is never destroyed: at static destruction Qt's own globals may be
// gone already.
void ensureApplication() {
  static int argc = 1;
  static char name[] = "ui_bench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static const auto* app = new QApplication(argc, argv);
  (void)app;
}

void BM_ComputePressWithTheLongestSeries(benchmark::State& state) {
  ensureApplication();
  curvestake::ui::Form1 form;
  form.show();
  form.findChild<QLineEdit*>(QStringLiteral("Text4"))
      ->setText(QString::fromUtf16(kLargestSeriesInterval));
  auto* compute = form.findChild<QPushButton*>(QStringLiteral("Command1"));
  const auto* results = form.findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
  QCoreApplication::processEvents();

  for (auto _ : state) {
    compute->click();
    QCoreApplication::processEvents();  // layout and paint of the visible rows
  }

  // 5 element lines, 32767 stakes, the final row and the empty block after the last line end.
  const int lines = results->document()->blockCount();
  if (lines != 5 + 32767 + 1 + 1) state.SkipWithError("the inputs no longer give 32767 stakes");
  state.counters["lines"] = lines;

  // The clock must beat again right after a press.
  const QString title = form.windowTitle();
  QElapsedTimer waited;
  waited.start();
  while (form.windowTitle() == title && waited.elapsed() < 2000)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  if (form.windowTitle() == title) state.SkipWithError("the clock stopped after the press");
  state.counters["next_tick_ms"] = static_cast<double>(waited.elapsed());
}
BENCHMARK(BM_ComputePressWithTheLongestSeries)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same press with the export box ticked: each press appends the whole table to a workbook
// made just before it, outside the timing, as a first export of the day would.
void BM_ComputePressWithTheLongestSeriesExported(benchmark::State& state) {
  ensureApplication();
  char folderName[] = "/tmp/ui-bench-XXXXXX";
  if (::mkdtemp(folderName) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::filesystem::path folder = folderName;
  const std::filesystem::path file = curvestake::stakeWorkbookPath(folder);
  curvestake::ui::Form1 form;
  bool failed = false;
  curvestake::ui::linkStakeWorkbook(form, file,
                                    [&failed](const curvestake::ExportFailure&) { failed = true; });
  form.show();
  form.findChild<QLineEdit*>(QStringLiteral("Text4"))
      ->setText(QString::fromUtf16(kLargestSeriesInterval));
  form.findChild<QCheckBox*>(QStringLiteral("Check2"))->setChecked(true);
  auto* compute = form.findChild<QPushButton*>(QStringLiteral("Command1"));
  QCoreApplication::processEvents();

  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(file);
    curvestake::prepareStakeWorkbook(file);
    state.ResumeTiming();
    compute->click();
    QCoreApplication::processEvents();
  }
  if (failed) state.SkipWithError("the export failed");
  state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ComputePressWithTheLongestSeriesExported)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
