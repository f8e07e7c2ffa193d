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
rm -rf "$work/runtime" "$work/shots"
mkdir -m 700 "$work/runtime"
mkdir "$work/shots"

# A plain background of one colour that the plot does not hold, and no
# panel, so that the window stands out in a screenshot of the whole output.
cat >"$work/weston.ini" <<'INI'
[shell]
background-color=0xffff00ff
panel-position=none
locking=false
INI
export XDG_RUNTIME_DIR=$work/runtime
socket=kurvano-e2e-$$
# --debug lets clients take screenshots.
weston --debug --config="$work/weston.ini" --backend=headless-backend.so --use-pixman \
    --socket="$socket" --width=1024 --height=768 >"$work/weston.log" 2>&1 &
weston=$!
trap 'kill "${pid:-}" "$weston" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
    [[ -S $XDG_RUNTIME_DIR/$socket ]] && break
    sleep 0.1
done
[[ -S $XDG_RUNTIME_DIR/$socket ]] || fail "weston did not start: $(tail -5 "$work/weston.log")"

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
