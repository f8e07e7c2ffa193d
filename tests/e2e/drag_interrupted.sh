#!/usr/bin/env bash
# End-to-end test of a drag that outlives the plot's hold on the pointer:
# vertex 4 of the start-up set is grabbed at (285, 165) and dragged to
# (300, 140), then F1 opens the help window with the button still held. The
# drag ends there as a drop; Esc closes the help window, the button is let
# go elsewhere and a right click on free field at (160, 40) follows. No
# vertex may move after the drop: the plot must equal kurvano-render's
# picture of the set with vertex 4 at (300, 140), pixel for pixel.
#
# usage: drag_interrupted.sh KURVANO KURVANO_RENDER WORK_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"

"$render" "$work/startup.png"
"$render" 30,189 133,80 264,190 300,140 380,200 "$work/dropped.png"

e2e_start "$program"
point() { xdotool mousemove --window "$wid" "$1" "$2"; }
e2e_expect_plot "$work/startup.png" "start-up"

xdotool windowfocus --sync "$wid"
point 285 165
sleep 0.2
xdotool mousedown 1
point 292 152
point 300 140
sleep 0.2
# Without --clearmodifiers, which would let go of the button first.
xdotool key F1
help=$(e2e_window_named 'Kurvano! - Help')
sleep 0.3
xdotool windowfocus --sync "$help"
xdotool key Escape
e2e_window_gone 'Kurvano! - Help'

point 450 60
xdotool mouseup 1
point 160 40
xdotool click 3
sleep 0.2
# The pointer rests on free field, so that no readout covers the plot.
point 200 250
e2e_expect_plot "$work/dropped.png" "after the help window and a right click"

e2e_end_discarding
echo "ok: the drag ended as a drop when the help window opened; nothing moved afterwards"
