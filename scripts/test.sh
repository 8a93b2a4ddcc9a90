#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: first the ordinary build, on Qt's
# offscreen platform and again on a real X display (Xvfb with the openbox window manager, started on a
# free display number and stopped at the end), then the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the fuzz harnesses for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Rebuilds of an unchanged source come from the compiler cache.
export CMAKE_CXX_COMPILER_LAUNCHER=ccache
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
# The window tests' second run and the user-journey test (label "display") need the X display.
scripts/with-display.sh ctest --test-dir build --output-on-failure -j "$jobs"

# The core and cs40518-cli for Windows, cross-built and tested under Wine.
scripts/test_windows.sh

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCS_SANITIZE=ON
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -LE display -E '@display$'

if [ -x scripts/fuzz.sh ]; then
  scripts/fuzz.sh
fi
