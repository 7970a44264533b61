#!/usr/bin/env bash
# Start-up benchmark: process start to first painted frame of the board `xm`
# against a bare Qt window with the same labels and menus, run alternately
# under Xvfb, with the peak memory (VmHWM) of each. Then, when the browser
# plugin is built, the board with its banner.
#
#   bench/run-startup.sh [runs]      (default 30; build dir ${ORIN_BUILD_DIR:-build})
#
# Everything runs in a loopback-only network namespace (root needed): the
# banner points at an outside address and must not reach it. Without the
# namespace the board is still measured, the banner is not.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh
runs=${1:-30}
bin=$dir/src # the harnesses stand beside the program
export LC_ALL=C
source scripts/xvfb-isolated.sh

if ! under_xvfb; then
    build_targets bench_startup_bare bench_startup_xm
    # The browser plugin, where the project has one.
    build_targets orin_web 2>/dev/null || true

    rerun_isolated "$0" "$@" || true
    echo "note: no network namespace here (needs root); the banner will not be measured" >&2
    export ORIN_BENCH_NO_NETNS=1
    rerun_under_xvfb "$0" "$@"
fi

use_xvfb_display
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run of a harness: appends "first-frame-ms cpu-ms peak-kB [banner-ms
# children-kB]" to $work/<name>. The harness prints wall-clock µs; $EPOCHREALTIME is the
# same clock, read here just before the process starts.
run_once() {
    local name=$1
    shift
    local start out
    start=$EPOCHREALTIME
    if ! out=$("$@" 2>>"$work/stderr"); then
        echo "run failed: $*" >&2
        cat "$work/stderr" >&2
        exit 1
    fi
    awk -v start="${start/./}" -v out="$out" 'BEGIN {
        n = split(out, fields, " ")
        for (i = 1; i <= n; i++) { split(fields[i], kv, "="); v[kv[1]] = kv[2] }
        line = sprintf("%.2f %.2f %d", (v["frame_us"] - start) / 1000, v["cpu_us"] / 1000,
            v["vmhwm_kb"])
        if ("later_us" in v)
            line = line sprintf(" %.2f %d", (v["later_us"] - start) / 1000, v["children_rss_kb"])
        print line
    }' >>"$work/$name"
}

# Runs every named command once per round, starting each round one further
# along the list, so slow phases of the machine fall on all of them alike.
alternate() {
    local rounds=$1
    shift
    local names=("$@") count=$#
    local warm round i name
    # shellcheck disable=SC2086 # a command line is split into its words on purpose
    for ((warm = 0; warm < 3; warm++)); do
        for name in "${names[@]}"; do
            run_once warmup ${cmd[$name]}
        done
    done
    # shellcheck disable=SC2086
    for ((round = 0; round < rounds; round++)); do
        for ((i = 0; i < count; i++)); do
            name=${names[(round + i) % count]}
            run_once "$name" ${cmd[$name]}
        done
    done
}

# "median mean" of column $2 of file $1.
stats() {
    cut -d' ' -f"$2" "$1" | sort -g | awk '{ v[NR] = $1; s += $1 } END {
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%.1f %.1f\n", m, s / NR }'
}

declare -A cmd=(
    [bare]="$bin/bench_startup_bare"
    [xm]="$bin/bench_startup_xm"
    [xm-gl-at-start]="$bin/bench_startup_xm --gl-share-at-start"
)
alternate "$runs" bare xm xm-gl-at-start

read -r bare_med _ < <(stats "$work/bare" 1)
read -r bare_cpu _ < <(stats "$work/bare" 2)
read -r bare_mem _ < <(stats "$work/bare" 3)
echo
echo "Start-up to first frame, $runs alternating runs each, $(nproc) cores," \
    "load $(cut -d' ' -f1 /proc/loadavg), $(date -u +%F)"
printf '%-15s %9s %8s %6s %7s %6s %8s %6s\n' program "median ms" "mean ms" ratio \
    "CPU ms" ratio "peak MB" ratio
for name in bare xm xm-gl-at-start; do
    read -r med mean < <(stats "$work/$name" 1)
    read -r cpu _ < <(stats "$work/$name" 2)
    read -r mem _ < <(stats "$work/$name" 3)
    awk -v n="$name" -v med="$med" -v mean="$mean" -v cpu="$cpu" -v mem="$mem" \
        -v bmed="$bare_med" -v bcpu="$bare_cpu" -v bmem="$bare_mem" 'BEGIN {
        printf "%-15s %9.1f %8.1f %6.2f %7.1f %6.2f %8.1f %6.2f\n", n, med, mean, med / bmed,
            cpu, cpu / bcpu, mem / 1024, mem / bmem }'
done
read -r xm_med _ < <(stats "$work/xm" 1)
read -r xm_mem _ < <(stats "$work/xm" 3)
awk -v t="$xm_med" -v bt="$bare_med" -v m="$xm_mem" -v bm="$bare_mem" 'BEGIN {
    printf "goal xm/bare: time %.2f <= 1.25 %s, memory %.2f <= 1.20 %s\n",
        t / bt, t / bt <= 1.25 ? "met" : "NOT met", m / bm, m / bm <= 1.20 ? "met" : "NOT met" }'
echo "(CPU ms: the process's own CPU time at its first frame, which other work on the" \
    "machine hardly changes.)"
echo "(xm-gl-at-start: the board with Qt::AA_ShareOpenGLContexts set before the application" \
    "object, which makes the browser's GL context before the first frame; the program makes" \
    "it only when it loads the browser.)"

if command -v hyperfine >/dev/null && [[ ${ORIN_BENCH_HYPERFINE:-1} != 0 ]]; then
    echo
    echo "Cross-check, whole process (start to exit), hyperfine -N --warmup 3 --runs $runs:"
    hyperfine -N --style basic --warmup 3 --runs "$runs" \
        -n bare "${cmd[bare]}" -n xm "${cmd[xm]}" 2>/dev/null | grep -v '^ *$' || true
fi

echo
plugin=$(compgen -G "$bin/*orin_web*.so" | head -n1 || true)
outside=$(ip -o link show 2>/dev/null | awk -F': ' '$2 != "lo"' || true)
if [[ -z $plugin ]]; then
    echo "banner: not measured, no browser plugin (orin_web) in $bin; build it and run again"
elif [[ -n ${ORIN_BENCH_NO_NETNS:-} || -n $outside ]]; then
    echo "banner: not measured, no loopback-only network namespace"
else
    banner_runs=$((runs < 10 ? runs : 10))
    cmd[xm-banner]="$bin/bench_startup_xm --banner"
    alternate "$banner_runs" xm-banner
    read -r f_med f_mean < <(stats "$work/xm-banner" 1)
    read -r mem _ < <(stats "$work/xm-banner" 3)
    read -r b_med b_mean < <(stats "$work/xm-banner" 4)
    read -r kids _ < <(stats "$work/xm-banner" 5)
    echo "Board with banner ($banner_runs runs): first frame median $f_med ms (mean $f_mean)," \
        "banner created and painted median $b_med ms (mean $b_mean);"
    awk -v m="$mem" -v k="$kids" 'BEGIN {
        printf "peak memory %.1f MB in the program, %.1f MB more in its helper processes\n",
            m / 1024, k / 1024 }'
fi
