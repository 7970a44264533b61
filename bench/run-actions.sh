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
source bench/common.sh
run_qtest_benchmark bench_actions bench/bench_actions "$@"
