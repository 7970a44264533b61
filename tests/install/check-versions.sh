#!/usr/bin/env bash
# The release named by project() must be the newest entry of the Debian
# changelog and of the AppStream release list: both keep their history by
# hand, so a new version number can be forgotten in either.
#   check-versions.sh VERSION DIST_DIR
set -euo pipefail
version=$1
dist=$2
status=0

changelog=$(sed -n '1s/^orin (\([^)]*\)).*/\1/p' "$dist/changelog")
if [ "$changelog" != "$version" ]; then
    echo "changelog: newest entry is '${changelog:-none}', the project is $version"
    status=1
fi

metainfo=$(grep -o -m1 '<release [^>]*version="[^"]*"' "$dist/org.orin.Orin.metainfo.xml" |
    sed 's/.*version="\([^"]*\)"/\1/' || true)
if [ "$metainfo" != "$version" ]; then
    echo "metainfo: newest release is '${metainfo:-none}', the project is $version"
    status=1
fi

[ "$status" -eq 0 ] && echo "changelog and metainfo name release $version"
exit "$status"
