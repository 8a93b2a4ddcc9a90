#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang and runs each for a bounded time (FUZZ_SECONDS, default 8)
# from its seed corpus; inputs kept under fuzz/regressions/<harness>/ are replayed first. Any crash, or any
# run that needs more than FUZZ_MEMORY_MB (default 2048), fails.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-8}
# Every run, replays included, is held to this much memory: a reader that asks for more has failed.
memory=${FUZZ_MEMORY_MB:-2048}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCS_BUILD_TESTS=OFF -DCS_BUILD_FUZZ=ON -DCS_WERROR=ON > /dev/null
harnesses=$(cmake --build build-fuzz --target help | sed -n 's/^\(fuzz_[a-z0-9_]*\):.*/\1/p' | sort -u)
# shellcheck disable=SC2086
cmake --build build-fuzz --target $harnesses
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for harness in $harnesses; do
  name=${harness#fuzz_}
  if [ -d "fuzz/regressions/$name" ] && [ -n "$(ls -A "fuzz/regressions/$name")" ]; then
    "build-fuzz/bin/$harness" -timeout=10 -rss_limit_mb="$memory" -malloc_limit_mb="$memory" "fuzz/regressions/$name"/* \
      > "$work/$name.replay.log" 2>&1 \
      || { cat "$work/$name.replay.log"; echo "FAILED: $harness on a kept regression input"; exit 1; }
  fi
  mkdir -p "$work/$name"
  [ -d "fuzz/corpus/$name" ] && cp -r "fuzz/corpus/$name/." "$work/$name/"
  if ! "build-fuzz/bin/$harness" -max_total_time="$seconds" -timeout=10 -rss_limit_mb="$memory" -malloc_limit_mb="$memory" \
       -artifact_prefix="$work/$name-" "$work/$name" > "$work/$name.log" 2>&1; then
    tail -40 "$work/$name.log"
    echo "FAILED: $harness found a crash; the input is in $work (copy it to fuzz/regressions/$name/)"
    trap - EXIT
    exit 1
  fi
  echo "fuzz $harness: $(grep -o 'Done [0-9]* runs' "$work/$name.log" | tail -1)"
done
