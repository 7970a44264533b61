#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: a short fuzzing run
# of the record reader, then the CTest suite in a loopback-only network
# namespace where the machine allows it, so no test can reach another host.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
export QTWEBENGINE_DISABLE_SANDBOX=1

fuzz/run.sh "${ORIN_FUZZ_SECONDS:-20}"

ctest_cmd=(ctest --test-dir build --output-on-failure -j"$(nproc)")
if [ "$(id -u)" -eq 0 ] && unshare -n true 2>/dev/null; then
    unshare -n bash -c 'ip link set lo up && exec "$@"' ctest "${ctest_cmd[@]}"
else
    echo "note: no network namespace here; running the tests with the machine's network"
    "${ctest_cmd[@]}"
fi
