#!/usr/bin/env bash
# End-to-end test under a Wayland compositor (weston's headless back end):
# the window is asked to be maximized and to be full screen (through the
# window's own requests, as the toolkit's title bar asks them), and drawn
# anew afterwards; the program goes on running, still draws its start-up
# plot, and ends on SIGTERM with status 0 -- not with the protocol error a
# window of the wrong size would get.
#
# usage: wayland_window_states.sh KURVANO KURVANO_RENDER WORK_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
[[ $# -eq 3 ]] || fail "usage: $(basename "$0") KURVANO KURVANO_RENDER WORK_DIR"
program=$1
render=$2
e2e_work "$3"
e2e_weston_start "kurvano-states-$$"
"$render" "$work/expected.png"

for state in maximized fullscreen; do
    # The toolkit's own title bar is left off, so that the plot stands at the
    # window's top-left corner, which a maximized or full-screen window has
    # at the output's.
    env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
        QT_WAYLAND_DISABLE_WINDOWDECORATION=1 KURVANO_TEST_WINDOW_STATE=$state "$program" \
        2>"$work/stderr-$state.txt" &
    pid=$!
    for _ in $(seq 100); do
        grep -q "test: $state requested" "$work/stderr-$state.txt" && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    grep -q "test: $state requested" "$work/stderr-$state.txt" ||
        fail "$state: the request was not made: $(cat "$work/stderr-$state.txt")"

    # A round trip through the compositor after the new drawing: the plot
    # is on the screen, unscaled.
    found=no
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        rm -f "$work/shots"/*.png
        (cd "$work/shots" && WAYLAND_DISPLAY=$socket timeout 10 weston-screenshooter) \
            >/dev/null 2>&1 || true
        shot=$(ls "$work/shots"/*.png 2>/dev/null | head -n 1 || true)
        if [[ -n $shot ]]; then
            convert "$shot" -crop 410x290+0+0 +repage -alpha off "$work/plot.png"
            if [[ $(e2e_differing "$work/plot.png" "$work/expected.png") == 0 ]]; then
                found=yes
                break
            fi
        fi
        sleep 0.2
    done
    kill -0 "$pid" 2>/dev/null || fail "$state: the program ended: $(cat "$work/stderr-$state.txt")"
    [[ $found == yes ]] || fail "$state: the start-up plot is not at the screen's corner"

    kill -TERM "$pid"
    status=0
    wait "$pid" || status=$?
    [[ $status == 0 ]] || fail "$state: ended with status $status: $(cat "$work/stderr-$state.txt")"
    echo "ok: $state requested on Wayland, the program ran on and ended on SIGTERM with status 0"
done
