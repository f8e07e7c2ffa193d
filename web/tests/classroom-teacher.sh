#!/usr/bin/env bash
# The teacher's side of the classroom browser test: the real program under
# its own X server, started with --classroom on loopback and a vertex file,
# driven by commands on standard input, one a line, each answered "done" on
# standard output (or the script ends with a message on standard error):
#   key KEYS...        the keys pressed on the main window (xdotool's names)
#   expect X,Y ...     the main window's plot equals kurvano-render's picture
#   title TITLE        a window of this title is shown
#   presses MS N KEY   KEY pressed N times, MS milliseconds apart
# It first prints "link URL".
# usage: classroom-teacher.sh KURVANO KURVANO_RENDER WORK_DIR [X,Y ...]
set -euo pipefail
source "$(dirname "$0")/../../tests/e2e/lib.sh"
if [[ "${1:-}" != --inside-xvfb ]]; then
    exec xvfb-run -a -n $((200 + $$ % 30000)) -s "-screen 0 1600x1200x24" "$0" --inside-xvfb "$@"
fi
shift
program=$1
render=$2
e2e_work "$3"
shift 3
printf '%s\n' "$@" >"$work/start.kurvano"

QT_QPA_PLATFORM=xcb "$program" --classroom --address 127.0.0.1 "$work/start.kurvano" \
    2>"$work/teacher.log" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
wid=$(e2e_window_named 'Kurvano!')
share=$(e2e_window_named 'Share with the class')
# Side by side, so that neither covers the other in a screenshot.
xdotool windowmove --sync "$wid" 0 0
xdotool windowmove --sync "$share" 0 400
link=
for _ in $(seq 100); do
    link=$(sed -nE 's/^kurvano: classroom: serving (http[^ ]+).*/\1/p' "$work/teacher.log")
    [[ -n $link ]] && break
    sleep 0.1
done
[[ -n $link ]] || fail "the classroom did not start: $(cat "$work/teacher.log")"
echo "link $link"

while read -r command arguments; do
    case $command in
    key)
        xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus --sync "$wid"
        # shellcheck disable=SC2086 # one key name a word
        xdotool key --clearmodifiers --delay 30 $arguments
        ;;
    expect)
        # shellcheck disable=SC2086
        "$render" $arguments "$work/expected.png"
        e2e_expect_plot "$work/expected.png" "the teacher's set"
        ;;
    title)
        e2e_window_named "$arguments" >/dev/null
        ;;
    presses)
        read -r delay count key <<<"$arguments"
        xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus --sync "$wid"
        # shellcheck disable=SC2046 # one key name a word
        xdotool key --clearmodifiers --delay "$delay" $(for _ in $(seq "$count"); do echo "$key"; done)
        ;;
    *) fail "unknown command $command" ;;
    esac
    echo done
done
