#!/usr/bin/env bash
# End-to-end test of the help window under a virtual X server: F1 on the main
# window opens a window titled "Kurvano! - Help" with a 422 x 196 client
# area, Esc closes it again, and the main window's plot is what it was.
#
# usage: help_window.sh KURVANO WORK_DIR
set -euo pipefail

if [[ "${1:-}" != --inside-xvfb ]]; then
    exec xvfb-run -a -s '-screen 0 1024x768x24' "$0" --inside-xvfb "$@"
fi
shift
program=$1
work=$2

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

mkdir -p "$work"
rm -f "$work"/*.png

QT_QPA_PLATFORM=xcb "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

main=$(timeout 30 xdotool search --sync --onlyvisible --name '^Kurvano!$' | head -n 1) ||
    fail "no window titled Kurvano! appeared"

# The plot as it stands before the help window is opened; wait until two
# screenshots in a row agree, so that the start-up picture is complete.
plot() {
    import -window "$main" "$work/main.png" 2>/dev/null &&
        convert "$work/main.png" -crop 410x290+0+0 +repage -alpha off "$1"
}
for _ in $(seq 100); do
    if plot "$work/plot-a.png" && sleep 0.1 && plot "$work/plot-b.png" &&
        [[ $(compare -metric AE "$work/plot-a.png" "$work/plot-b.png" null: 2>&1 || true) == 0 ]]; then
        break
    fi
done
mv "$work/plot-b.png" "$work/plot-before.png"

xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers F1

help=$(timeout 30 xdotool search --sync --onlyvisible --name '^Kurvano! - Help$' | head -n 1) ||
    fail "F1 opened no window titled Kurvano! - Help"
size=$(xdotool getwindowgeometry "$help" | sed -n 's/ *Geometry: //p')
[[ $size == 422x196 ]] || fail "the help window's client area is $size, not 422x196"
sleep 0.3
import -window "$help" "$work/help.png" 2>/dev/null || true

xdotool windowfocus --sync "$help"
xdotool key --clearmodifiers Escape
closed=no
for _ in $(seq 100); do
    if ! xdotool search --onlyvisible --name '^Kurvano! - Help$' >/dev/null 2>&1; then
        closed=yes
        break
    fi
    sleep 0.1
done
[[ $closed == yes ]] || fail "Esc did not close the help window"
kill -0 "$pid" 2>/dev/null || fail "the program ended with the help window"

# The plot is unchanged once the main window has repainted.
differing=unknown
for _ in $(seq 50); do
    plot "$work/plot-after.png" &&
        differing=$(compare -metric AE "$work/plot-after.png" "$work/plot-before.png" null: 2>&1 || true)
    [[ $differing == 0 ]] && break
    sleep 0.1
done
[[ $differing == 0 ]] || fail "the plot changed in $differing pixels"

xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers Escape
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program is still running after Esc"
trap - EXIT
wait "$pid" || fail "the program ended with status $?"
echo "ok: F1 opened the help window, Esc closed it, the plot is unchanged"
