#!/usr/bin/env bash
# Installs what is missing, builds, and starts Orin. Run it as yourself: only
# the package install asks for sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${ORIN_BUILD_DIR:-build}
scripts/install-deps.sh
ORIN_BUILD_DIR=$dir scripts/build.sh
# Chromium, which draws the web pages, refuses to run as root with its sandbox
# on; only a root start turns the sandbox off, and only for this process.
if [ "$(id -u)" -eq 0 ]; then
    export QTWEBENGINE_DISABLE_SANDBOX=1
fi
exec "$dir/src/orin" "$@"
