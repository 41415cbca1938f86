#!/usr/bin/env bash
# Builds everything and runs every test: the whole suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the computation tests once more in the optimised build that
# users run, since every shown digit depends on how the compiler evaluates floating point.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
jobs="$(nproc)"

cmake -S "$root" -B "$root/build-test" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCURVESTAKE_SANITIZE=ON \
  -DCURVESTAKE_BUILD_UI=ON -DCURVESTAKE_BUILD_BENCH=ON >/dev/null
cmake --build "$root/build-test" -j"$jobs"

cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCURVESTAKE_SANITIZE=OFF \
  -DCURVESTAKE_BUILD_UI=ON -DCURVESTAKE_BUILD_BENCH=ON >/dev/null
cmake --build "$root/build" -j"$jobs" --target core_tests cli_tests

export QT_QPA_PLATFORM=offscreen
(cd "$root/build" && ctest --output-on-failure -j"$jobs" -L core)
cd "$root/build-test" && ctest --output-on-failure -j"$jobs"
