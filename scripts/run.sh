#!/usr/bin/env bash
# Installs what is missing, builds, and starts Orin.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
# Chromium, which draws the web pages, refuses to run as root with its sandbox
# on; only a root start turns the sandbox off, and only for this process.
if [ "$(id -u)" -eq 0 ]; then
    export QTWEBENGINE_DISABLE_SANDBOX=1
fi
exec build/src/orin "$@"
