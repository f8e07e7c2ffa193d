#!/usr/bin/env bash
# A whole lesson from the keyboard with a screen reader's client listening
# on the accessibility bus, under a window manager (openbox), repeated
# LESSON_RUNS times (3 unless set): keyboard_lesson.py drives and checks it.
# The links of the help window reach a stand-in for the desktop's opener,
# which writes down what it was handed, so that no browser starts.
#
# usage: keyboard_lesson.sh KURVANO KURVANO_RENDER WORK_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
command -v openbox >/dev/null || fail "openbox is not installed"

eval "$(dbus-launch --sh-syntax)"
bus_pid=$DBUS_SESSION_BUS_PID
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
# The window manager is up once it has named itself on the root window; a
# server that is still busy starting may refuse it at first.
wm=
trap 'kill ${wm:+"$wm"} "$launcher" "$bus_pid" 2>/dev/null || true' EXIT
for _ in $(seq 20); do
    if [[ -z $wm ]] || ! kill -0 "$wm" 2>/dev/null; then
        openbox &
        wm=$!
    fi
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.5
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
    fail "openbox did not start"

mkdir -p "$work/bin"
rm -f "$work/links.txt"
for opener in xdg-open xdg-email; do
    printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s"\n' "$work/links.txt" >"$work/bin/$opener"
    chmod +x "$work/bin/$opener"
done
export PATH=$work/bin:$PATH
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
/usr/bin/python3 "$(dirname "$0")/keyboard_lesson.py" "$program" "$work" "${LESSON_RUNS:-3}"
