#!/usr/bin/env bash
# End-to-end test of Share under a virtual X server: with --web-address,
# Ctrl+L opens a window titled "Share" whose QR code, read off a screenshot
# by zbarimg, is the link of the start-up set on that address; Esc closes
# it. Without an address (and no settings file) the window shows no code.
#
# usage: share_code.sh KURVANO KURVANO_RENDER WORK_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
export XDG_CONFIG_HOME=$work/config
rm -rf "$XDG_CONFIG_HOME"

# Opens Share with Ctrl+L and writes its screenshot to the file: sets share.
share_shot() {
    xdotool windowfocus --sync "$wid"
    xdotool key --clearmodifiers ctrl+l
    share=$(e2e_window_named 'Share')
    sleep 0.3
    import -window "$share" "$1" 2>/dev/null || fail "no screenshot of the Share window"
}

close_share() {
    xdotool windowfocus --sync "$share"
    xdotool key --clearmodifiers Escape
    e2e_window_gone 'Share'
}

address=https://example.org/kurvano/
e2e_start "$program" --web-address "$address"
share_shot "$work/share.png"
read=$(zbarimg --raw -q "$work/share.png") || fail "zbarimg found no code in the Share window"
expected="${address}#v=30,189;133,80;264,190;285,165;380,200&m=lagrange"
[[ $read == "$expected" ]] || fail "the code reads '$read', not '$expected'"
close_share
e2e_end_with_esc

e2e_start "$program"
share_shot "$work/share-none.png"
if read=$(zbarimg --raw -q "$work/share-none.png"); then
    fail "without an address the Share window shows a code: '$read'"
fi
close_share
e2e_end_with_esc
echo "ok: Share's code reads as the link; without an address there is none"
