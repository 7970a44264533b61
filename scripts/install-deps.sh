#!/usr/bin/env bash
# Installs the Debian 12 packages the project needs, and nothing when they are
# all there already. Run as root (or through sudo).
set -euo pipefail

packages=(
    build-essential cmake pkg-config git
    qt6-base-dev qt6-webengine-dev qt6-charts-dev
    xvfb xauth fonts-wqy-microhei libgl1-mesa-dri
    clang-14 libclang-rt-14-dev clang-format
    iproute2 util-linux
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
# Without --no-install-recommends a fallback font arrives by accident and hides
# a missing CJK font.
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
