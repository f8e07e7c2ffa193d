#!/usr/bin/env bash
# End-to-end test under a Wayland compositor (weston's headless back end, with
# no X server in reach): the program starts natively on Wayland, draws its
# start-up plot pixel for pixel as kurvano-render does, stays up, and ends on
# request (SIGTERM, as a session does at logout) with exit status 0.
#
# usage: wayland_start.sh KURVANO KURVANO_RENDER WORK_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
[[ $# -eq 3 ]] || fail "usage: $(basename "$0") KURVANO KURVANO_RENDER WORK_DIR"
program=$1
render=$2
e2e_work "$3"
e2e_weston_start "kurvano-e2e-$$"

"$render" "$work/expected.png"
# The toolkit's own title bar is left off, so that the plot stands at the
# window's top-left corner.
env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
    QT_WAYLAND_DISABLE_WINDOWDECORATION=1 "$program" 2>"$work/stderr.txt" &
pid=$!

# The compositor places the window: it is the box of whatever differs from
# the background.
differing=unknown
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || fail "the program ended early: $(cat "$work/stderr.txt")"
    rm -f "$work/shots"/*.png
    (cd "$work/shots" && WAYLAND_DISPLAY=$socket timeout 10 weston-screenshooter) >/dev/null 2>&1 ||
        true
    shot=$(ls "$work/shots"/*.png 2>/dev/null | head -n 1 || true)
    if [[ -n $shot ]]; then
        box=$(convert "$shot" -trim -format '%w %h %X %Y' info:)
        read -r width height left top <<<"$box"
        if [[ "$width $height" == "500 290" ]]; then
            convert "$shot" -crop "410x290$left$top" +repage -alpha off "$work/plot.png"
            differing=$(e2e_differing "$work/plot.png" "$work/expected.png")
            [[ $differing == 0 ]] && break
        fi
    fi
    sleep 0.1
done
[[ $differing == 0 ]] || fail "no 500 x 290 window showing the start-up plot ($differing pixels differ)"

kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[[ $status == 0 ]] || fail "the program ended with status $status: $(cat "$work/stderr.txt")"
echo "ok: started on Wayland, drew the start-up plot, ended on SIGTERM with status 0"
