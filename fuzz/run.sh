#!/usr/bin/env bash
# Builds every fuzz target with clang and libFuzzer into its own folder
# (build-fuzz/, or $ORIN_FUZZ_BUILD_DIR) and runs each for SECONDS (default
# 20) on a copy of its seed corpus. Exits non-zero on a crash.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
dir=${ORIN_FUZZ_BUILD_DIR:-build-fuzz}
cxx=${FUZZ_CXX:-clang++-14}
command -v "$cxx" >/dev/null || { echo "fuzz: $cxx not found" >&2; exit 1; }

mkdir -p "$dir"
if ! { cmake -S . -B "$dir" -DORIN_FUZZ=ON -DCMAKE_CXX_COMPILER="$cxx" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo && cmake --build "$dir" -j"$(nproc)"; } \
        >"$dir/build.log" 2>&1; then
    echo "fuzz: build failed; log $dir/build.log" >&2
    tail -n 30 "$dir/build.log" >&2
    exit 1
fi

while read -r target; do
    [ -n "$target" ] || continue
    run=$dir/corpus-run/$target
    rm -rf "$run"
    mkdir -p "$run" "$dir/artifacts"
    if [ -d "fuzz/corpus/$target" ]; then cp -r "fuzz/corpus/$target/." "$run"; fi
    log=$dir/$target.log
    status=0
    "$dir/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$dir/artifacts/$target-" "$run" >"$log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        echo "fuzz: $target failed (exit $status); log $log" >&2
        tail -n 40 "$log" >&2
        exit "$status"
    fi
    summary=$(grep -E '^Done [0-9]+ runs' "$log" | tail -n 1)
    echo "fuzz: $target: ${summary:-finished}; corpus $(find "$run" -type f | wc -l) inputs, no crash"
done <"$dir/fuzz-targets.txt"
