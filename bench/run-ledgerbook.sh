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
dir=${ORIN_BUILD_DIR:-build}
[[ -f $dir/CMakeCache.txt ]] || cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dir" -j"$(nproc)" --target bench_ledgerbook >/dev/null
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
exec "$dir/bench/ledger/bench_ledgerbook" "$@"
