# Sourced by the runner scripts of bench/: builds what a benchmark needs in
# ${ORIN_BUILD_DIR:-build} (configured first when it is new) and runs the
# Qt Test benchmarks offscreen. Source it from the project's root folder.

dir=${ORIN_BUILD_DIR:-build}

# build_targets TARGET... — quiet; stops the script on a build failure.
build_targets() {
    [[ -f $dir/CMakeCache.txt ]] || cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$dir" -j"$(nproc)" --target "$@" >/dev/null
}

# run_qtest_benchmark TARGET PATH [Qt Test options] — builds TARGET and
# replaces the script with the program at $dir/PATH, offscreen.
run_qtest_benchmark() {
    local target=$1 program=$2
    shift 2
    build_targets "$target"
    export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen
    export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
    exec "$dir/$program" "$@"
}
