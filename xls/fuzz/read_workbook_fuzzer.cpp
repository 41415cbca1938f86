// Feeds arbitrary bytes to the reader, then reads every cell it found and saves the result:
// any input must end in a workbook or a WorkbookError, never in a crash, hang or huge
// allocation.
#include <glib.h>

#include <cstddef>
#include <cstdint>
#include <span>

#include "xls/fuzz/exercise_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // libgsf reports damage through GLib warnings as well as through its results.
  static const bool quiet = [] {
    g_log_set_default_handler([](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
    return true;
  }();
  (void)quiet;
  curvestake::xls::exerciseReader(std::span<const std::uint8_t>(data, size));
  return 0;
}
