#!/usr/bin/env bash
# The ledger book over 10,000 (and 1,000) made-up issue files: from choosing
# 账本一览... in the ledger to the table painted, and the longest frame the
# ledger was held up meanwhile (Qt Test, offscreen, median of five each);
# then a click on a header over the 10,000 rows, repaint included.
#
#   bench/run-ledgerbook.sh [Qt Test options, e.g. a row name]
#
# Build dir ${ORIN_BUILD_DIR:-build}; configured and built when needed.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh
run_qtest_benchmark bench_ledgerbook bench/ledger/bench_ledgerbook "$@"
