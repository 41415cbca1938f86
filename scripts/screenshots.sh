#!/usr/bin/env bash
# Remakes the README's pictures in docs/screenshots/: the calculator after a compute press with
# its start values, and the road window holding the sample road of tests/cli/data with its
# profile and measured points, each window run under Xvfb.
#
#   scripts/screenshots.sh [BUILD_DIR]
#
# Without BUILD_DIR it configures build/ as scripts/run.sh does; either way it builds only the
# picture-taking program. The calculator shows the date and time, so the clock is fixed to make
# the same pictures on every run on one machine.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"

if [ $# -gt 1 ]; then
  echo "usage: scripts/screenshots.sh [BUILD_DIR]" >&2
  exit 2
fi
if [ $# -eq 1 ]; then
  build="$(cd "$1" && pwd)"
else
  build="$root/build"
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCURVESTAKE_SANITIZE=OFF \
    >/dev/null
fi
cmake --build "$build" --target curvestake-screenshots -j"$(nproc)"

out="$root/docs/screenshots"
data="$root/tests/cli/data"
mkdir -p "$out"

# The windows' own settings (the road window's last folder) and Qt's runtime files go to a
# scratch folder, not the user's.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
chmod 700 "$scratch"

# A real monotonic clock keeps Qt's timers running while the wall clock stands still.
XDG_CONFIG_HOME="$scratch" XDG_RUNTIME_DIR="$scratch" LANG=zh_CN.UTF-8 FAKETIME_DONT_FAKE_MONOTONIC=1 \
  faketime '2026-03-02 09:30:00' \
  xvfb-run -a -s '-screen 0 1920x1200x24 -dpi 96' \
  "$build/screenshots/curvestake-screenshots" "$out" \
  "$data/road.csv" "$data/road_profile.csv" "$data/measured.csv"
