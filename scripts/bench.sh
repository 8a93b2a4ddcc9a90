#!/usr/bin/env bash
# Builds the benchmarks (optimised) and runs them all; each prints its own comparison figures.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DCS_BUILD_TESTS=OFF -DCS_BUILD_BENCH=ON > /dev/null
cmake --build build-bench
export QT_QPA_PLATFORM=offscreen
for program in build-bench/bin/*_bench; do
  echo "== ${program##*/}"
  "$program" "$@"
done
