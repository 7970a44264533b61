#!/usr/bin/env bash
# Builds the Debian package from the build folder and runs lintian on it;
# fails on any lintian error (warnings are printed).
#   check-package.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1) || { cat "$out/cpack.log"; exit 1; }
deb=$(find "$out" -maxdepth 1 -name 'orin_*.deb')
[ -n "$deb" ] || { echo "no package made"; cat "$out/cpack.log"; exit 1; }
dpkg-deb --field "$deb" Package Version Section Depends
lintian --fail-on error --tag-display-limit 0 "$deb"
echo "lintian: no errors"
