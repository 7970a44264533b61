#!/usr/bin/env bash
# Configures and builds into build/ (or $ORIN_BUILD_DIR); extra arguments go
# to CMake. Run it as yourself, not through sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${ORIN_BUILD_DIR:-build}
if [ -e "$dir" ] && [ ! -w "$dir" ]; then
    echo "build: $dir belongs to $(stat -c %U "$dir") and you ($(id -un)) cannot write to it." >&2
    echo "build: remove it (sudo rm -rf $dir) or choose another with ORIN_BUILD_DIR." >&2
    exit 1
fi
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$dir" -j"$(nproc)"
