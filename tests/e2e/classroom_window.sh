#!/usr/bin/env bash
# The classroom window of the real program: --classroom opens it beside the
# main window with the link, the join code and a QR code that a real decoder
# (zbarimg) reads, from a grab of the window, as exactly the link; closing
# it stops the server, and Ctrl+Shift+K or the menu of a right click beside
# the plot shares again. A missing web folder is said in the window, and the
# program goes on.
#
# usage: classroom_window.sh KURVANO KURVANO_RENDER WORK_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
E2E_SCREEN=1600x1200x24
e2e_begin "$@"

served_link() {
    local link=
    for _ in $(seq 100); do
        link=$(sed -nE 's/^kurvano: classroom: serving (http[^ ]+).*/\1/p' "$work/log" | tail -n 1)
        [[ -n $link && $link != "${1:-}" ]] && break
        link=
        sleep 0.1
    done
    [[ -n $link ]] || fail "no classroom was served: $(cat "$work/log")"
    echo "$link"
}

# The code in the window reads as the link.
expect_code_reads_as() {
    local share decoded=
    share=$(e2e_window_named 'Share with the class')
    for _ in $(seq 50); do
        import -window "$share" "$work/share.png" 2>/dev/null &&
            decoded=$(zbarimg --raw -q "$work/share.png" 2>/dev/null || true)
        [[ $decoded == "$1" ]] && return 0
        sleep 0.1
    done
    fail "the window's QR code reads as '$decoded', not as the link $1"
}

e2e_start "$program" --classroom --address 127.0.0.1 2>"$work/log"
link=$(served_link)
[[ $link =~ ^http://127\.0\.0\.1:[0-9]+/\?class=[A-Z2-9]{6}$ ]] || fail "the link is $link"
curl -sf -o /dev/null --max-time 5 "$link" || fail "the link is not served"
expect_code_reads_as "$link"

# Closing the window stops the server.
share=$(e2e_window_named 'Share with the class')
xdotool windowfocus --sync "$share"
xdotool key --clearmodifiers Escape
e2e_window_gone 'Share with the class'
grep -q '^kurvano: classroom: stopped' "$work/log" || fail "closing the window did not stop the server"
curl -s -o /dev/null --max-time 5 "$link" && fail "the server still answers after its window closed"

# Ctrl+Shift+K shares again, with a new code.
xdotool windowfocus --sync "$wid"
xdotool key --clearmodifiers ctrl+shift+k
again=$(served_link "$link")
[[ $again != "$link" ]] || fail "sharing again gave the same link"
expect_code_reads_as "$again"

# And so does the window's menu, from a right click beside the plot (on the
# Points caption); on the plot a right click opens no menu.
share=$(e2e_window_named 'Share with the class')
xdotool windowfocus --sync "$share"
xdotool key --clearmodifiers Escape
e2e_window_gone 'Share with the class'
xdotool windowfocus --sync "$wid"
e2e_point 440 125
xdotool click 3
sleep 0.5
xdotool key --clearmodifiers Down Return
third=$(served_link "$again")
expect_code_reads_as "$third"
e2e_end_with_esc
echo "ok: the QR code reads as the link, closing stops the server, Ctrl+Shift+K and the menu share again"

# No web folder: the window says so, and the program goes on.
e2e_start "$program" --classroom --address 127.0.0.1 --web-folder "$work/nothing" 2>"$work/log"
e2e_window_named 'Share with the class' >/dev/null
grep -q "no web edition to serve in $work/nothing" "$work/log" || fail "no message for a missing web folder"
e2e_end_with_esc
echo "ok: a missing web folder is said, the program goes on"
