#!/usr/bin/env bash
# End-to-end test of mouse editing in the real program under a virtual X
# server: vertices of the start-up picture are dragged with xdotool, once
# within the plot (checked half way, while the button is held, and after the
# drop) and once out of the window, where the drop is held at the field's
# corner. Each time the window's plot must equal kurvano-render's picture of
# the moved set, pixel for pixel.
#
# "Show Pos." is unticked first, so that the readout stays empty during a
# drag. After a drop the readout labels the dropped vertex; the pointer then
# rests on another vertex and moves on to free field, which empties it
# whatever vertex the last hover move had recorded.
#
# usage: drag_vertex.sh KURVANO KURVANO_RENDER WORK_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"

# The start-up set (seed 1234), in table order; checked against the start-up
# picture first, so that the moves below start from the right places.
startup=(30,189 133,80 264,190 285,165 380,200)
"$render" "$work/startup.png"
"$render" "${startup[@]}" "$work/startup-listed.png"
same=$(e2e_differing "$work/startup.png" "$work/startup-listed.png")
[[ $same == 0 ]] || fail "the listed start-up set is not the start-up picture ($same pixels)"

e2e_start "$program"

point() { xdotool mousemove --window "$wid" "$1" "$2"; }

e2e_expect_plot "$work/startup.png" "start-up"
xdotool windowfocus --sync "$wid"
xdotool key --clearmodifiers alt+s

# Vertex 2 from (133, 80) to (180, 120), by way of (160, 100).
point 133 80
sleep 0.2
xdotool mousedown 1
point 145 90
point 160 100
"$render" --step 10 30,189 160,100 264,190 285,165 380,200 "$work/dragging.png"
e2e_expect_plot "$work/dragging.png" "half way, the button held (Precision 10)"
point 180 120
xdotool mouseup 1
point 30 189
point 200 250
"$render" 30,189 180,120 264,190 285,165 380,200 "$work/dropped.png"
e2e_expect_plot "$work/dropped.png" "after the drop"

# Vertex 5 from (380, 200) out of the window, released there: the plot keeps
# getting the moves, and the vertex stays at the field's corner.
point 380 200
sleep 0.2
xdotool mousedown 1
point 450 240
point 600 400
xdotool mouseup 1
point 30 189
point 200 250
"$render" 30,189 180,120 264,190 285,165 400,280 "$work/outside.png"
e2e_expect_plot "$work/outside.png" "after a drop outside the window"

e2e_end_discarding
echo "ok: dragged vertices shown pixel for pixel, within the plot and out of the window"
