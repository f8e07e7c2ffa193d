#!/usr/bin/env bash
# End-to-end test of the Working window under a virtual X server: F2 on the
# main window opens a window of its own titled "Kurvano! - Working", which
# opens again at the next start when it was left open, and F2 closes it for
# good; its basis curves on the plot are kurvano-render's.
#
# usage: working_window.sh KURVANO KURVANO_RENDER WORK_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"

title='Kurvano! - Working'
# Waits until the window is shown (yes) or not (no).
wait_shown() {
    for _ in $(seq 100); do
        if [[ -n $(e2e_windows_named "$title") ]]; then
            [[ $1 == yes ]] && return 0
        else
            [[ $1 == no ]] && return 0
        fi
        sleep 0.1
    done
    return 1
}

e2e_start "$program"
wait_shown no || fail "the Working window is open at the first start"
xdotool windowfocus --sync "$wid"
xdotool key --clearmodifiers F2
wait_shown yes || fail "F2 opened no window titled $title"
working=$(e2e_windows_named "$title" | head -n 1)
[[ $working != "$wid" ]] || fail "the Working window is the main window"

# Its basis curves (Alt+B) are drawn on the main window's plot exactly as
# kurvano-render draws them. The window is moved off the main window first,
# so that the screenshot shows the plot alone.
xdotool windowmove --sync "$working" 0 560 || true
"$render" --overlay basis -o "$work/basis.png"
xdotool windowfocus --sync "$working"
xdotool key --clearmodifiers alt+b
e2e_expect_plot "$work/basis.png" "with the basis curves on"
"$render" -o "$work/plain.png"
xdotool windowfocus --sync "$working"
xdotool key --clearmodifiers alt+b
e2e_expect_plot "$work/plain.png" "with the basis curves off again"
e2e_end_with_esc

e2e_start "$program"
wait_shown yes || fail "the Working window left open did not open again at the next start"
xdotool windowfocus --sync "$wid"
xdotool key --clearmodifiers F2
wait_shown no || fail "F2 did not close the Working window"
e2e_end_with_esc

e2e_start "$program"
sleep 1
wait_shown no || fail "the Working window closed with F2 opened again"
e2e_end_with_esc
echo "ok: F2 opened the Working window, it opened again at the next start, F2 closed it"
