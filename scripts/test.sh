#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: first the ordinary build, on Qt's
# offscreen platform and again on a real X display (Xvfb with the openbox window manager, started on a
# free display number and stopped at the end), then the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the fuzz harnesses for a bounded time. Before any build it checks that
# every C++ file is formatted; every build treats warnings as errors, and the sanitizer build uses clang,
# so that two compilers check the code. The sanitizer run looks for leaks too: tests/lsan.supp lists only
# what the libraries below us keep on purpose.
# For local use only: CS_SKIP_FORMAT_CHECK=1 skips the format check.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
if [ "${CS_SKIP_FORMAT_CHECK:-0}" != 1 ]; then
  scripts/check-format.sh
fi
# Rebuilds of an unchanged source come from the compiler cache.
export CMAKE_CXX_COMPILER_LAUNCHER=ccache
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCS_WERROR=ON -DCS_BUILD_BENCH=ON
cmake --build build -j "$jobs"
# The window tests' second run and the user-journey test (label "display") need the X display.
scripts/with-display.sh ctest --test-dir build --output-on-failure -j "$jobs"

# The core and cs40518-cli for Windows, cross-built and tested under Wine.
scripts/test_windows.sh

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCS_SANITIZE=ON -DCS_WERROR=ON \
  -DCMAKE_CXX_COMPILER=clang++
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -LE display -E '@display$'

if [ -x scripts/fuzz.sh ]; then
  scripts/fuzz.sh
fi
