#!/usr/bin/env bash
# End-to-end smoke test of the real program under a virtual X server: the
# window "Kurvano!" comes up centred on the screen, showing the start-up plot
# pixel for pixel, and Esc ends the program with exit status 0.
#
# usage: startup_smoke.sh KURVANO KURVANO_RENDER WORK_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"

"$render" "$work/expected.png"
e2e_start "$program"
# The window may take a moment to be painted.
e2e_expect_plot "$work/expected.png" "start-up"

size=$(identify -format '%w %h' "$work/window.png")
[[ $size == "500 290" ]] || fail "the client area is $size, not 500 290"
# Centred on the 1024 x 768 screen (without a window manager there is no frame).
position=$(xdotool getwindowgeometry "$wid" | sed -n 's/ *Position: \([0-9]*,[0-9]*\).*/\1/p')
[[ $position == 262,239 ]] || fail "the window stands at $position, not centred at 262,239"

e2e_end_with_esc
echo "ok: start-up picture shown, Esc ended the program with status 0"
