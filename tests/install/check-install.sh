#!/usr/bin/env bash
# Installs the build into a staging prefix and checks what a desktop sees:
# the menu entry and the AppStream data validate, the icon is there at its
# sizes, and the installed program answers --version and starts until it
# has loaded its browser plugin from its own install location (which it
# does only after its first frame).
#   check-install.sh BUILD_DIR
set -euo pipefail
build=$1
stage=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null || true; rm -rf "$stage"' EXIT

cmake --install "$build" --prefix "$stage/usr" >/dev/null
app=org.orin.Orin
desktop-file-validate "$stage/usr/share/applications/$app.desktop"
appstreamcli validate --no-net "$stage/usr/share/metainfo/$app.metainfo.xml" >/dev/null
for icon in scalable/apps/$app.svg 48x48/apps/$app.png 256x256/apps/$app.png; do
    [ -s "$stage/usr/share/icons/hicolor/$icon" ] || { echo "missing icon $icon"; exit 1; }
done

version=$("$stage/usr/bin/orin" --version)
[[ $version =~ ^Orin\ [0-9]+\.[0-9]+ ]] || { echo "unexpected --version: $version"; exit 1; }
"$stage/usr/bin/orin" --help | grep -q -- '--version'

# A start that cannot make a browser view (no helper process here), so no
# page is asked for; the plugin is loaded all the same.
export HOME=$stage/home XDG_DATA_HOME=$stage/home/data QT_QPA_PLATFORM=offscreen
export QTWEBENGINEPROCESS_PATH=/nonexistent/QtWebEngineProcess
mkdir -p "$HOME"
"$stage/usr/bin/orin" >"$stage/log" 2>&1 &
pid=$!
plugin=$(find "$stage/usr" -name 'orin_web.so')
[ -n "$plugin" ] || { echo "the browser plugin was not installed"; exit 1; }
[ "$(dirname "$(find "$stage/usr" -name 'orin_charts.so')")" = "$(dirname "$plugin")" ] ||
    { echo "the chart plugin was not installed beside the browser plugin"; exit 1; }
for _ in $(seq 600); do
    if grep -qF "$plugin" "/proc/$pid/maps" 2>/dev/null; then
        echo "installed program started and loaded $plugin"
        exit 0
    fi
    kill -0 "$pid" 2>/dev/null || { echo "the program ended:"; cat "$stage/log"; exit 1; }
    sleep 0.1
done
echo "the installed program did not load its plugin within 60 s"
cat "$stage/log"
exit 1
