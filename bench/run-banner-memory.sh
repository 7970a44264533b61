#!/usr/bin/env bash
# Memory of the board with its banner: the program and the browser's helper
# processes together, each resident physical page counted once (page frame
# numbers from /proc/<pid>/pagemap, so it needs root), with the sum of their
# proportional set sizes and the program's own resident size beside it. The
# banner is a small local page (a data: address), given time to load and be
# drawn before the count.
#
#   bench/run-banner-memory.sh [runs]     (default 3; build dir ${ORIN_BUILD_DIR:-build})
#
# Two ways are measured alternately: the program as it starts (no GL in the
# process, pages drawn in software), and the program with GL, as it drew
# before (QT_XCB_GL_INTEGRATION=xcb_glx gives the process its GL back and the
# browser then draws through it).
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh
runs=${1:-3}
bin=$dir/src
export LC_ALL=C
source scripts/xvfb-isolated.sh

if ! under_xvfb; then
    build_targets bench_startup_xm orin_web
    rerun_isolated "$0" "$@" || {
        echo "banner memory: needs root (page frame numbers, loopback-only namespace)" >&2
        exit 1
    }
fi

use_xvfb_display
unset QT_XCB_GL_INTEGRATION QTWEBENGINE_CHROMIUM_FLAGS
page='data:text/html,<html><body style="margin:0;background:%23246"><h2 style="color:white;font:20px sans-serif;margin:8px">banner</h2></body></html>'
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

measure() { # name, then environment assignments
    local name=$1 out
    shift
    out=$(env "$@" "$bin/bench_startup_xm" --banner --banner-address "$page" --settle-ms 4000 \
        2>/dev/null)
    awk -v out="$out" 'BEGIN {
        n = split(out, fields, " ")
        for (i = 1; i <= n; i++) { split(fields[i], kv, "="); v[kv[1]] = kv[2] }
        printf "%.1f %.1f %.1f %.1f\n", v["tree_unique_kb"] / 1024, v["tree_pss_kb"] / 1024,
            v["vmrss_kb"] / 1024, (v["later_us"] - v["frame_us"]) / 1000
    }' >>"$work/$name"
}

for ((i = 0; i < runs; i++)); do
    measure software
    measure gl QT_XCB_GL_INTEGRATION=xcb_glx
done

echo "Board with a local banner page, $runs runs each, $(nproc) cores, $(date -u +%F)"
printf '%-9s %16s %12s %15s %22s\n' way "all, pages once" "sum of PSS" "program's RSS" \
    "banner after 1st frame"
for name in software gl; do
    sort -n "$work/$name" | awk -v n="$name" '{ a[NR] = $0 } END {
        split(a[int((NR + 1) / 2)], m, " ")
        printf "%-9s %13.1f MB %9.1f MB %12.1f MB %19.1f ms\n", n, m[1], m[2], m[3], m[4] }'
done
echo "(median run by the first column; goal: software no more than 170 MB in all)"
