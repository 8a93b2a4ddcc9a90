#!/usr/bin/env bash
# Installs what is missing, builds the configurator, installs it into the program folder and starts it there.
# The program folder (default ~/CS40518, or the folder given as the first argument) holds the user's
# configurations (PROJECTS/) and settings (Montavor.xml), so it lives outside the checkout: deleting a build
# folder or the checkout never touches them, and installing again replaces only the program files.
set -euo pipefail
cd "$(dirname "$0")/.."
program_folder=${1:-$HOME/CS40518}
scripts/install-deps.sh
# Rebuilds of an unchanged source come from the compiler cache.
export CMAKE_CXX_COMPILER_LAUNCHER=ccache
# A build folder of its own, so that this command and the test command never rebuild each other's.
cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCS_BUILD_TESTS=OFF
cmake --build build-run
cmake --install build-run --prefix "$program_folder"
exec "$program_folder/cs40518"
