#!/usr/bin/env bash
# Makes the README's gallery on a real X display (Xvfb with the openbox window manager), so each picture
# shows the window with its frame as a user sees it, and stores the pictures in docs/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export CMAKE_CXX_COMPILER_LAUNCHER=ccache
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
mkdir -p docs/screenshots
export CS_SCREENSHOT_DIR="$PWD/docs/screenshots" LC_ALL=C.UTF-8
# The windows of the steps, the options and About, as the journey leaves them.
QT_QPA_PLATFORM=xcb scripts/with-display.sh build/bin/journey_tests --gtest_filter='Gallery.*'
# The TLS summaries and the data map, with material loaded and an overlap, typed and hovered for real.
QT_QPA_PLATFORM=xcb scripts/with-display.sh bash -c '
  build/bin/comm_tls_window_tests --gtest_filter="TlsPanel.Screenshot"
  build/bin/tables_tls_window_tests --gtest_filter="KnownCertInspection.Screenshot"
  build/bin/tables_window_tests --gtest_filter="DataMapScreenshot.*"'
build/bin/cli_report_tests --gtest_filter='*Screenshot*'  # the report's first page, through pdftoppm
ls docs/screenshots
