#!/usr/bin/env bash
# End-to-end smoke test of the real program under a virtual X server: the
# window "Kurvano!" comes up showing the start-up plot pixel for pixel, and
# Esc ends the program with exit status 0.
#
# usage: startup_smoke.sh KURVANO KURVANO_RENDER WORK_DIR
set -euo pipefail

if [[ "${1:-}" != --inside-xvfb ]]; then
    exec xvfb-run -a -s '-screen 0 1024x768x24' "$0" --inside-xvfb "$@"
fi
shift
program=$1
render=$2
work=$3

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

mkdir -p "$work"
rm -f "$work"/*.png
"$render" "$work/expected.png"

QT_QPA_PLATFORM=xcb "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

wid=$(timeout 30 xdotool search --sync --onlyvisible --name '^Kurvano!$' | head -n 1) ||
    fail "no window titled Kurvano! appeared"
[[ -n $wid ]] || fail "no window titled Kurvano! appeared"

# The window may take a moment to be painted: look until the plot matches.
differing=unknown
for _ in $(seq 100); do
    if import -window "$wid" "$work/window.png" 2>/dev/null; then
        convert "$work/window.png" -crop 410x290+0+0 +repage -alpha off "$work/plot.png"
        differing=$(compare -metric AE -alpha off "$work/plot.png" "$work/expected.png" null: 2>&1 || true)
        [[ $differing == 0 ]] && break
    fi
    sleep 0.1
done
[[ $differing == 0 ]] || fail "the plot differs from the start-up picture in $differing pixels"

size=$(identify -format '%w %h' "$work/window.png")
[[ $size == "500 290" ]] || fail "the client area is $size, not 500 290"

xdotool windowfocus --sync "$wid"
xdotool key --clearmodifiers Escape

for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program is still running after Esc"
trap - EXIT
status=0
wait "$pid" || status=$?
[[ $status == 0 ]] || fail "the program ended with status $status"
echo "ok: start-up picture shown, Esc ended the program with status 0"
