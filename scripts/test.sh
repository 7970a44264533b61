#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: a short run of each
# fuzz target, then the CTest suite in a loopback-only network namespace
# where the machine allows it, so no test can reach another host. Run it as
# yourself: only the package install asks for sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${ORIN_BUILD_DIR:-build}
scripts/install-deps.sh
ORIN_BUILD_DIR=$dir scripts/build.sh

fuzz/run.sh "${ORIN_FUZZ_SECONDS:-20}"

# A build that registered no test (a stale or empty folder) fails.
ctest_cmd=(ctest --test-dir "$dir" --output-on-failure --no-tests=error -j"$(nproc)")
if [ "$(id -u)" -eq 0 ] && unshare -n true 2>/dev/null; then
    unshare -n bash -c 'ip link set lo up && exec "$@"' ctest "${ctest_cmd[@]}"
else
    echo "note: no network namespace here (it needs root); the tests run with the" \
        "machine's network and serve their pages on 127.0.0.1 only"
    "${ctest_cmd[@]}"
fi
