#!/usr/bin/env bash
# Checks that every C++ file of the tree is formatted as .clang-format says. `./run format` fixes them.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
if [[ -e .git ]]; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t files < <(find src backend tests -name '*.cpp' -o -name '*.h')
fi
report=$(mktemp)
trap 'rm -f "$report"' EXIT
if ! clang-format-19 --dry-run -Werror "${files[@]}" 2>"$report"; then
  grep 'error: code should be clang-formatted' "$report" | grep -o '^[^:]*:[0-9]*' | sort -u -t: -k1,1 | sed 's|$|: not formatted (run ./run format)|'
  exit 1
fi
echo "${#files[@]} files formatted"
