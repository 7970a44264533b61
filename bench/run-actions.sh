#!/usr/bin/env bash
# Action latency micro-benchmarks (Qt Test QBENCHMARK): a cell press, a
# category action, an export round trip, a press on the real window and a
# switch of the year with its repaint, offscreen. No browser is started.
#
#   bench/run-actions.sh [Qt Test options, e.g. -iterations 100000 or a function name]
#
# Build dir ${ORIN_BUILD_DIR:-build}; configured and built when needed.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${ORIN_BUILD_DIR:-build}
[[ -f $dir/CMakeCache.txt ]] || cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dir" -j"$(nproc)" --target bench_actions >/dev/null
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
exec "$dir/bench/bench_actions" "$@"
