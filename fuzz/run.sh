#!/usr/bin/env bash
# Builds the record reader fuzz target with libFuzzer and runs it for SECONDS
# (default 20) on a copy of the seed corpus. Exits non-zero on a crash.
set -euo pipefail
cd "$(dirname "$0")"
seconds=${1:-20}
cxx=${FUZZ_CXX:-clang++-14}
export PKG_CONFIG_PATH=${PKG_CONFIG_PATH:+$PKG_CONFIG_PATH:}/usr/lib/x86_64-linux-gnu/pkgconfig

command -v "$cxx" >/dev/null || { echo "fuzz: $cxx not found" >&2; exit 1; }
pkg-config --exists Qt6Core || { echo "fuzz: pkg-config finds no Qt6Core.pc" >&2; exit 1; }

mkdir -p out
target=out/record_reader_fuzz
sources=(record_reader_fuzz.cpp ../src/model/recordfile.cpp ../src/model/numbertext.cpp)
rebuild=0
[ -x "$target" ] || rebuild=1
for f in "${sources[@]}" ../src/model/recordfile.h ../src/model/numbertext.h run.sh; do
    if [ "$f" -nt "$target" ]; then rebuild=1; fi
done
if [ "$rebuild" -eq 1 ]; then
    # Qt is built position-independent and needs -fPIC from its users.
    # shellcheck disable=SC2046
    if ! "$cxx" -std=c++20 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
        -g -O1 -fPIC -DQT_NO_CAST_FROM_ASCII -DQT_NO_CAST_TO_ASCII -DQT_NO_KEYWORDS -I../src \
        "${sources[@]}" $(pkg-config --cflags --libs Qt6Core) -o "$target" >out/build.log 2>&1; then
        echo "fuzz: build failed" >&2
        tail -n 30 out/build.log >&2
        exit 1
    fi
fi

rm -rf corpus-run
cp -r corpus corpus-run
log=out/fuzz.log
status=0
"$target" -max_total_time="$seconds" -timeout=10 -artifact_prefix=out/ corpus-run >"$log" 2>&1 ||
    status=$?
if [ "$status" -ne 0 ]; then
    echo "fuzz: record reader failed (exit $status); log $PWD/$log" >&2
    tail -n 40 "$log" >&2
    exit "$status"
fi
summary=$(grep -E '^Done [0-9]+ runs' "$log" | tail -n 1)
echo "fuzz: record reader: ${summary:-finished}; corpus $(find corpus-run -type f | wc -l) inputs, no crash"
