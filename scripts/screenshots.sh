#!/usr/bin/env bash
# Makes the README's gallery: runs the window tests' screenshot cases and stores the pictures in
# docs/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
mkdir -p docs/screenshots
export CS_SCREENSHOT_DIR="$PWD/docs/screenshots" QT_QPA_PLATFORM=offscreen
for program in build/bin/*window_tests; do
  "$program" --gtest_filter='*Screenshot*'
done
build/bin/cli_report_tests --gtest_filter='*Screenshot*'  # the report's first page, through pdftoppm
ls docs/screenshots
