#!/usr/bin/env bash
# The Qt-free core and cs40518-cli cross-built for 64-bit Windows (MinGW-w64) and tested under Wine:
# the core test programs, then the Windows tool against the Linux one (build/bin/cs40518-cli, built
# first by scripts/test.sh) over 100 generated configurations. Headless; Wine keeps its own prefix in
# the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
export CMAKE_CXX_COMPILER_LAUNCHER=ccache
build=build-windows
started=$(date +%s)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCS_WERROR=ON \
  -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-x86_64-w64-mingw32.cmake \
  -DCS_PUGIXML_SOURCE_DIR="${XDG_CACHE_HOME:-$HOME/.cache}/cs40518/pugixml" >/dev/null
cmake --build "$build" -j "$(nproc)"
built=$(date +%s)
echo "Windows cross build: $((built - started)) s"

export WINEPREFIX=$PWD/$build/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LANG=C.UTF-8
unset DISPLAY
wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
# The first start makes the prefix (some seconds); the server then stays for the whole run.
"$wine" cmd /c exit >/dev/null 2>&1 || true
echo "Wine ready: $(($(date +%s) - built)) s"
trap '"$(dirname "$wine")/wineserver" -k 2>/dev/null || true' EXIT

tested=$(date +%s)
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
echo "Core tests under Wine: $(($(date +%s) - tested)) s"

if [ -x build/bin/cs40518-cli ]; then
  scripts/compare_windows_cli.sh build/bin/cs40518-cli "$build/bin/cs40518-cli.exe" "$build/compare" 100
fi
echo "Windows build and tests: $(($(date +%s) - started)) s"
