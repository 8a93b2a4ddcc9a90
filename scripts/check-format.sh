#!/usr/bin/env bash
# Fails, listing the files, when a tracked C++ file is not formatted as .clang-format says.
# scripts/format.sh mends them.
set -euo pipefail
cd "$(dirname "$0")/.."
clang-format-14 --dump-config > /dev/null  # a broken .clang-format stops here, with its reason
# Each file that differs gets "FILE:LINE:COLUMN: error: code should be clang-formatted" lines.
status=0
report=$(git ls-files -z '*.cpp' '*.h' | xargs -0 -r -n 50 clang-format-14 --dry-run --Werror 2>&1 >/dev/null) || status=$?
unformatted=$(printf '%s\n' "$report" | sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)
if [ -n "$unformatted" ]; then
  echo "Not formatted (run scripts/format.sh):"
  printf '%s\n' "$unformatted" | sed 's/^/  /'
  exit 1
fi
if [ "$status" -ne 0 ]; then
  printf '%s\n' "$report"
  echo "clang-format failed"
  exit 1
fi
