# shellcheck shell=bash
# Sourced, never run: how a script re-runs itself under Xvfb inside a
# loopback-only network namespace, so that the browser pages it starts can
# reach no outside host.
#
#   source scripts/xvfb-isolated.sh
#   if ! under_xvfb; then
#       ...build what the run needs...
#       rerun_isolated "$0" "$@" || { echo "needs root" >&2; exit 1; }
#   fi
#   use_xvfb_display
#
# The namespace needs root; the sandbox of the browser engine cannot run as
# root, so the re-run turns it off for itself.

orin_xvfb=(xvfb-run -a -s '-screen 0 1280x900x24')

# True in the re-run.
under_xvfb() {
    [[ -n ${ORIN_UNDER_XVFB:-} ]]
}

# Replaces this process by "$@" under Xvfb in a new network namespace with
# only the loopback up. Returns 1 when no namespace can be made here.
rerun_isolated() {
    if [[ $(id -u) -ne 0 ]] || ! unshare -n true 2>/dev/null; then
        return 1
    fi
    export ORIN_UNDER_XVFB=1 QTWEBENGINE_DISABLE_SANDBOX=1
    exec unshare -n bash -c 'ip link set lo up && exec "$@"' bash "${orin_xvfb[@]}" "$@"
}

# The same without the namespace, for runs that can do without it.
rerun_under_xvfb() {
    export ORIN_UNDER_XVFB=1 QTWEBENGINE_DISABLE_SANDBOX=1
    exec "${orin_xvfb[@]}" "$@"
}

# In the re-run: draw on the X server xvfb-run started, not offscreen.
use_xvfb_display() {
    unset QT_QPA_PLATFORM
    export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
}
