#!/usr/bin/env bash
# End-to-end test on a display of 256 colours with a colour map (8-bit
# PseudoColor), where the toolkit cannot draw: the program says so in one
# line and ends with exit status 1 at once, instead of crashing in its first
# paint.
#
# usage: palette_display.sh KURVANO KURVANO_RENDER WORK_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
E2E_SCREEN=1024x768x8 e2e_begin "$@"

depth=$(xdpyinfo | sed -n 's/ *depth of root window: *\([0-9]*\) planes/\1/p')
[[ $depth == 8 ]] || fail "the virtual screen has $depth planes, not 8"

status=0
QT_QPA_PLATFORM=xcb timeout 30 "$program" 2>"$work/stderr.txt" || status=$?
[[ $status == 1 ]] || fail "the program ended with status $status, not 1"
ours=$(grep -c '^kurvano: ' "$work/stderr.txt" || true)
[[ $ours == 1 ]] || fail "expected one line of its own, got $ours: $(cat "$work/stderr.txt")"
grep -q 'cannot draw on this display' "$work/stderr.txt" ||
    fail "the message does not say why: $(cat "$work/stderr.txt")"
echo "ok: refused the 8-bit colour-mapped display with one line and status 1"
