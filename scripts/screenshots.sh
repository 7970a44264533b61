#!/usr/bin/env bash
# Makes the screenshots of every window into docs/ (or DIR): the program's
# own windows opened through its menu, under Xvfb, inside a loopback-only
# network namespace so that the banner and web pages reach no outside host
# (needs root; as a normal user, run it with sudo after a build).
#
#   scripts/screenshots.sh [DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${ORIN_BUILD_DIR:-build}
outdir=$(realpath -m "${1:-docs}")
mkdir -p "$outdir"

if [[ -z ${ORIN_SHOTS_INNER:-} ]]; then
    cmake --build "$dir" -j"$(nproc)" --target orin_screenshots orin_web >/dev/null
    if ! unshare -n true 2>/dev/null; then
        echo "screenshots: no network namespace (needs root); nothing taken" >&2
        exit 1
    fi
    export ORIN_SHOTS_INNER=1 QTWEBENGINE_DISABLE_SANDBOX=1
    exec unshare -n bash -c 'ip link set lo up && exec "$@"' bash \
        xvfb-run -a -s '-screen 0 1280x900x24' "$0" "$outdir"
fi

unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
export LC_ALL=C.UTF-8
"$dir/src/orin_screenshots" "$outdir"
