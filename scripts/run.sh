#!/usr/bin/env bash
# Builds the program and opens its window; arguments go to the program.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"

cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCURVESTAKE_SANITIZE=OFF \
  >/dev/null
cmake --build "$root/build" --target curvestake -j"$(nproc)"

exec "$root/build/ui/curvestake" "$@"
