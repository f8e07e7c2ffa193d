#!/usr/bin/env bash
# End-to-end test through AT-SPI, as a screen reader meets the program: the
# plot named "Plot" with one child per start-up vertex (and one less after a
# removal), the readout as a label while the pointer rests on a vertex, the
# spin buttons with their values and named arrow buttons, the help window's
# focus going from the tab row into the page on Tab, and the speed-test
# results labelled by their captions. Runs on a session bus of its own with
# the accessibility bus.
#
# usage: accessibility.sh KURVANO KURVANO_RENDER WORK_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"

read_tree() { /usr/bin/python3 "$(dirname "$0")/accessibility_tree.py" "$@"; }

eval "$(dbus-launch --sh-syntax)"
bus_pid=$DBUS_SESSION_BUS_PID
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
stop_buses() {
    kill "$launcher" 2>/dev/null || true
    kill "$bus_pid" 2>/dev/null || true
}
sleep 0.5

# The toolkit speaks to the accessibility bus whatever the desktop's setting.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
e2e_start "$program"
trap 'kill "$pid" 2>/dev/null || true; stop_buses' EXIT
main=$wid

read_tree main || fail "the main window's tree"

# The pointer rests on the second vertex: the readout label reads it out.
e2e_point 133 80
read_tree readout "[2] (133,80)" || fail "the readout"

# A right press removes the last vertex: the plot has one child less.
e2e_point 380 200
sleep 0.2
xdotool click 3
read_tree plot "[1] (30,189)" "[2] (133,80)" "[3] (264,190)" "[4] (285,165)" ||
    fail "the plot's children after a removal"

xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers F1
help=$(e2e_window_named 'Kurvano! - Help')
xdotool windowfocus --sync "$help"
sleep 0.3
# The focus starts on the tab row; Tab goes on into the credits page.
xdotool key --clearmodifiers Tab
sleep 0.3
focus=$(read_tree focus) || fail "no focus in the help window"
[[ $focus == ax@example.org ]] || fail "Tab from the tab row went to \"$focus\", not the e-mail link"
xdotool key --clearmodifiers Tab
sleep 0.3
focus=$(read_tree focus) || fail "no focus in the help window"
[[ $focus == https://example.org/ax ]] || fail "the second Tab went to \"$focus\", not the web link"

# The speed test, and its results by their captions.
xdotool key --clearmodifiers alt+p
sleep 0.2
xdotool key --clearmodifiers Return
sleep 0.5
read_tree results || fail "the speed-test results"

xdotool key --clearmodifiers Escape
e2e_window_gone 'Kurvano! - Help'
