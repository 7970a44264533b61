#!/usr/bin/env bash
# Installs the Debian 12 packages the project needs, and nothing when they are
# all there already. Run it as yourself: it asks sudo for the install only.
set -euo pipefail

packages=(
    build-essential cmake git
    qt6-base-dev qt6-declarative-dev qt6-webengine-dev qt6-svg-dev qt6-charts-dev
    qt6-translations-l10n libicu-dev
    xvfb xauth fonts-wqy-microhei
    clang-14 libclang-rt-14-dev clang-format
    iproute2 util-linux
    desktop-file-utils appstream lintian
)

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
# sudo resets the environment, so the variable goes through env. Without
# --no-install-recommends a fallback font arrives by accident and hides a
# missing CJK font.
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
