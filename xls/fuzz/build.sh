#!/usr/bin/env bash
# Builds the workbook reader's fuzzer with clang (libFuzzer needs it) in its own build folder,
# so that the ordinary GCC build stays as it is. Usage: xls/fuzz/build.sh [source] [build]
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
source_dir="${1:-$here}"
build_dir="${2:-$here/build-fuzz}"
cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DCURVESTAKE_WORKBOOK_FUZZ=ON -DCURVESTAKE_BUILD_UI=OFF \
  -DCURVESTAKE_BUILD_BENCH=OFF
cmake --build "$build_dir" --target read_workbook_fuzzer
echo "run: $build_dir/xls/fuzz/read_workbook_fuzzer -max_total_time=600 <corpus-copy> $here/tests/xls/corpus"
