#!/usr/bin/env bash
# End-to-end test of the help window under a virtual X server: F1 on the main
# window opens a window titled "Kurvano! - Help" with a 422 x 196 client
# area, centred on the screen, Esc closes it again, and the main window's
# plot is what it was.
#
# usage: help_window.sh KURVANO KURVANO_RENDER WORK_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"

e2e_start "$program"
main=$wid

# The plot as it stands before the help window is opened; wait until two
# screenshots in a row agree, so that the start-up picture is complete.
for _ in $(seq 100); do
    if e2e_plot "$work/plot-a.png" && sleep 0.1 && e2e_plot "$work/plot-b.png" &&
        [[ $(e2e_differing "$work/plot-a.png" "$work/plot-b.png") == 0 ]]; then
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
position=$(xdotool getwindowgeometry "$help" | sed -n 's/ *Position: \([0-9]*,[0-9]*\).*/\1/p')
[[ $position == 301,286 ]] || fail "the help window stands at $position, not centred at 301,286"
sleep 0.3
import -window "$help" "$work/help.png" 2>/dev/null || fail "no screenshot of the help window"

# The page (414 x 168 at 4, 24) is painted in the window's face colour, the
# colour beside the tabs, so that the raised frame on it shows: its light
# edge at (33, 45) differs.
pixel() { convert "$work/help.png" -format "%[pixel:p{$1,$2}]" info:; }
face=$(pixel 415 10)
for corner in "4 24" "417 24" "4 191" "417 191" "200 100"; do
    # shellcheck disable=SC2086
    [[ $(pixel $corner) == "$face" ]] || fail "the page at $corner is $(pixel $corner), not $face"
done
[[ $(pixel 33 45) != "$face" ]] || fail "the raised frame on the credits page does not show"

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
e2e_expect_plot "$work/plot-before.png" "after the help window closed"

e2e_end_with_esc
echo "ok: F1 opened the help window, Esc closed it, the plot is unchanged"
