#!/usr/bin/env bash
# Fails when a C++ source differs from what the repository's .clang-format makes of it.
set -euo pipefail
cd "$(dirname "$0")/.."
tool=${1:-clang-format}
mapfile -t files < <(git ls-files -co --exclude-standard -- '*.cpp' '*.h' 2>/dev/null ||
    find src tests bench fuzz \( -name '*.cpp' -o -name '*.h' \))
[ ${#files[@]} -eq 0 ] && exit 0
"$tool" --dry-run --Werror "${files[@]}"
echo "format: ${#files[@]} files checked"
