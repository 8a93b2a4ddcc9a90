#!/usr/bin/env bash
# Fails, listing the files, when a tracked C++ file is not formatted as .clang-format says.
# scripts/format.sh mends them.
set -euo pipefail
cd "$(dirname "$0")/.."
clang-format-14 --dump-config > /dev/null  # a broken .clang-format stops here, with its reason
unformatted=()
while IFS= read -r -d '' file; do
  clang-format-14 --dry-run --Werror "$file" > /dev/null 2>&1 || unformatted+=("$file")
done < <(git ls-files -z '*.cpp' '*.h')
if [ ${#unformatted[@]} -ne 0 ]; then
  echo "Not formatted (run scripts/format.sh):"
  printf '  %s\n' "${unformatted[@]}"
  exit 1
fi
