#!/usr/bin/env bash
# Makes the README's gallery on a real X display (Xvfb with the openbox window manager), so each picture
# shows the window with its frame as a user sees it, and stores the pictures in docs/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export CMAKE_CXX_COMPILER_LAUNCHER=ccache
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target gallery
# Every window as a user meets it (the steps, options, About, the TLS summaries, the data map typed and
# hovered for real), and the report's first page through pdftoppm.
LC_ALL=C.UTF-8 scripts/with-display.sh build/bin/gallery docs/screenshots
ls docs/screenshots
