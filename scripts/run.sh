#!/usr/bin/env bash
# Builds the program and opens its window; arguments go to the program.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"

cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCURVESTAKE_SANITIZE=OFF \
  >/dev/null
# "road" as the first argument opens the road-alignment window instead, with an optional JD file.
if [ "${1:-}" = road ]; then
  shift
  cmake --build "$root/build" --target curvestake-road -j"$(nproc)"
  exec "$root/build/road_window/curvestake-road" "$@"
fi

cmake --build "$root/build" --target curvestake -j"$(nproc)"

exec "$root/build/ui/curvestake" "$@"
