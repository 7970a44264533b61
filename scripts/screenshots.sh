#!/usr/bin/env bash
# Makes the screenshots of every window into docs/ (or DIR): the program's
# own windows opened through its menu, under Xvfb, inside a loopback-only
# network namespace so that the banner and web pages reach no outside host
# (needs root; as a normal user, run it with sudo after a build).
#
#   scripts/screenshots.sh [DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${ORIN_BUILD_DIR:-build}
outdir=$(realpath -m "${1:-docs}")
mkdir -p "$outdir"
source scripts/xvfb-isolated.sh

if ! under_xvfb; then
    cmake --build "$dir" -j"$(nproc)" --target orin_screenshots orin_web >/dev/null
    rerun_isolated "$0" "$outdir" || {
        echo "screenshots: no network namespace (needs root); nothing taken" >&2
        exit 1
    }
fi

use_xvfb_display
export LC_ALL=C.UTF-8
"$dir/src/orin_screenshots" "$outdir"
