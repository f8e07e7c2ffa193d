#!/usr/bin/env bash
# End-to-end test of the recovery file in the real program under a virtual X
# server: after a drag (a change made by hand) the set is kept in
# $XDG_STATE_HOME/kurvano; the program is then ended from outside (SIGTERM,
# SIGHUP) or killed (SIGKILL), and the file stays. The next start offers the
# set: Restore shows it pixel for pixel as kurvano-render draws it, as one
# undo step over the start-up picture; Discard removes the file. A clean exit
# leaves no file behind, and a file that cannot be read is set aside with a
# message.
#
# usage: recovery.sh KURVANO KURVANO_RENDER WORK_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
folder=$XDG_STATE_HOME/kurvano

# The start-up set (seed 1234) with vertex 2 dragged from (133, 80) to
# (180, 120).
"$render" "$work/startup.png"
"$render" 30,189 180,120 264,190 285,165 380,200 "$work/dragged.png"

recovery_files() { ls "$folder"/recovery-*.kurvano 2>/dev/null || true; }

# Starts the program and makes the change by hand; waits for it to be kept.
start_and_drag() {
    e2e_start "$program"
    e2e_expect_plot "$work/startup.png" "$1: start-up"
    xdotool windowfocus --sync "$wid"
    e2e_drag 133 80 160 100 180 120
    e2e_point 200 250
    e2e_expect_plot "$work/dragged.png" "$1: after the drag"
    kept=$folder/recovery-$pid.kurvano
    for _ in $(seq 100); do
        grep -q '^180,120$' "$kept" 2>/dev/null && return 0
        sleep 0.1
    done
    fail "$1: the dragged set was not kept in $kept"
}

for signal in TERM HUP KILL; do
    start_and_drag "SIG$signal"
    kill "-$signal" "$pid"
    expected=0
    [[ $signal == KILL ]] && expected=137
    e2e_wait_end "$expected" "SIG$signal"
    [[ -f $kept ]] || fail "SIG$signal: the recovery file is gone"
    [[ $(grep -v '^#' "$kept") == $'30,189\n180,120\n264,190\n285,165\n380,200' ]] ||
        fail "SIG$signal: the recovery file holds $(cat "$kept")"
    left=$kept

    # The next start offers the set.
    e2e_start "$program"
    e2e_question
    if [[ $signal == HUP ]]; then
        xdotool key --clearmodifiers alt+d
        e2e_expect_plot "$work/startup.png" "SIG$signal, declined: the start-up picture"
        for _ in $(seq 50); do [[ -f $left ]] || break; sleep 0.1; done
        [[ ! -f $left ]] || fail "SIG$signal, declined: the file stays"
        e2e_end_with_esc
    else
        xdotool key --clearmodifiers Return
        e2e_point 200 250
        e2e_expect_plot "$work/dragged.png" "SIG$signal, restored"
        [[ ! -f $left ]] || fail "SIG$signal, restored: the old file stays"
        [[ -n $(recovery_files) ]] || fail "SIG$signal, restored: the set is not kept again"
        if [[ $signal == TERM ]]; then
            # One undo step over the start-up picture, which is no unsaved
            # work: Esc then ends without a question.
            xdotool windowfocus --sync "$wid"
            xdotool key --clearmodifiers ctrl+z
            e2e_expect_plot "$work/startup.png" "SIG$signal, the restore undone"
            e2e_end_with_esc
        else
            e2e_end_discarding
        fi
    fi
    [[ -z $(recovery_files) ]] || fail "SIG$signal: a clean exit left $(recovery_files)"
    echo "ok: SIG$signal kept the set, the next start offered it"
done

# A start without work left behind asks nothing; its clean exit leaves no
# file.
e2e_start "$program"
e2e_expect_plot "$work/startup.png" "no work left behind"
e2e_question_shown && fail "a question without work left behind"
e2e_end_with_esc
[[ -z $(recovery_files) ]] || fail "a clean exit left $(recovery_files)"
locks=$(ls "$folder"/*.lock 2>/dev/null || true)
[[ -z $locks ]] || fail "locks of ended runs stay: $locks"

# A file that cannot be read is set aside, with a message.
mkdir -p "$folder"
printf 'not a vertex\n' >"$folder/recovery-1.kurvano"
e2e_start "$program"
e2e_question
xdotool key --clearmodifiers Return
[[ -f $folder/recovery-1.kurvano.unreadable ]] || fail "the unreadable file was not set aside"
[[ ! -f $folder/recovery-1.kurvano ]] || fail "the unreadable file is still offered"
e2e_expect_plot "$work/startup.png" "after the unreadable file"
e2e_end_with_esc
echo "ok: an unreadable recovery file was set aside with a message"
