#!/usr/bin/env bash
# Packs the Windows command-line tool: cs40518-cli.exe (built by scripts/test_windows.sh or here), the
# shipped language files and a README into one zip, laid out as the program folder.
#   scripts/package-windows.sh [OUT.zip]      (default: build-windows/cs40518-cli-windows.zip)
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-windows
out=$(realpath -m "${1:-$build/cs40518-cli-windows.zip}")
if [ ! -f "$build/build.ninja" ]; then
  scripts/install-deps.sh
  CMAKE_CXX_COMPILER_LAUNCHER=ccache cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-x86_64-w64-mingw32.cmake \
    -DCS_PUGIXML_SOURCE_DIR="${XDG_CACHE_HOME:-$HOME/.cache}/cs40518/pugixml" >/dev/null
fi
cmake --build "$build" --target cs40518-cli

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
folder=$stage/CS40518
mkdir -p "$folder"
x86_64-w64-mingw32-strip -o "$folder/cs40518-cli.exe" "$build/bin/cs40518-cli.exe"
cp -r data/LANGUAGE "$folder/LANGUAGE"
sed 's/$/\r/' >"$folder/README.txt" <<'TEXT'
CS40518 command-line tool for Windows
=====================================

cs40518-cli.exe prepares the configuration of a GW40518 converter without windows, for scripts and
version control. It needs no installation and no other file: unpack this folder anywhere, or put
cs40518-cli.exe beside the configurator, whose program folder it then shares (PROJECTS, MASTER,
LANGUAGE, Ethernet_Update.exe).

  cs40518-cli texts [--language FILE]      the text table as a language file
  cs40518-cli validate PROJECT_DIR         checks the project files as the configurator does
  cs40518-cli compile PROJECT_DIR          writes bin\bank1.bin and bin\bank2.bin
  cs40518-cli dump FILE                    shows a bank file field by field
  cs40518-cli map PROJECT_DIR [--json]     which variable holds which byte of the data array
  cs40518-cli update PROJECT_DIR --ip ADDR [--dry-run]   checks the converter answers, writes the
                                           update script and starts Ethernet_Update.exe
  cs40518-cli export / import              one table as CSV

"cs40518-cli --help" lists every command with its options. This build has no "certs" and no "report"
command (they need OpenSSL and Qt); the configurator offers both.

Language files (LANGUAGE\*.lng) without a byte-order mark are read in the system's ANSI code page.
Exit code 0 means success, 1 a fault found in the data or a failed step, 2 unreadable input or wrong
arguments.
TEXT
rm -f "$out"
(cd "$stage" && zip -q -r "$out" CS40518)
echo "$out: $(stat -c %s "$out") bytes"
