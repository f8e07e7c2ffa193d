#!/usr/bin/env bash
# End-to-end test of failures that must be reported, never fatal, and of
# file names that must be kept as the bytes the user gave:
# - a save in the window over the file-size limit (prlimit --fsize) shows the
#   save error and keeps the program, its set and the old file;
# - kurvano-render over the limit (ulimit -f) ends with status 1 and writes
#   nothing;
# - a file name that is not UTF-8 is read with --points, opened by the window
#   and written with -o under exactly its bytes, and a message names it in
#   those bytes;
# - SIGTERM ends a window whose set differs from its file without asking.
#
# usage: failures_reported.sh KURVANO KURVANO_RENDER WORK_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
rm -rf "$work"/files
mkdir "$work/files"
cd "$work/files"

vertices=$'# three vertices\n50,100\n133,200\n312,150\n'
"$render" 50,100 133,200 312,150 "$work/three.png"

# Names with bytes that are not UTF-8: a Latin-1 e acute and y diaeresis.
points=$'p\xe9.kurvano'
picture=$'bad\xff.png'
printf '%s' "$vertices" >"$points"
"$render" --points "$points" -o "$picture" ||
    fail "kurvano-render refused a file name of Latin-1 bytes"
[[ -f $picture ]] || fail "the picture is not under its own bytes: $(ls | od -c | head -3)"
[[ $(ls | wc -l) == 2 ]] || fail "another file was written as well: $(ls | od -c | head -3)"
[[ $(e2e_differing "$picture" "$work/three.png") == 0 ]] ||
    fail "the picture of the Latin-1 file is not the picture of its vertices"
"$render" --formula --points "$points" >/dev/null || fail "--formula refused the Latin-1 file"
rm -f "$picture"
# A message that names such a file names it in its own bytes.
status=0
"$render" --points $'gone\xe9.kurvano' x.png 2>"$work/stderr.txt" || status=$?
[[ $status == 2 ]] || fail "a missing vertex file ended with status $status, not 2"
LC_ALL=C grep -qF -- "--points '"$'gone\xe9.kurvano'"': " "$work/stderr.txt" ||
    fail "the message does not name the file in its bytes: $(od -c "$work/stderr.txt" | head -3)"

# kurvano-render over the file-size limit: status 1, one line, no file.
status=0
(ulimit -f 1 && exec "$render" 50,100 133,200 312,150 big.png) 2>"$work/stderr.txt" ||
    status=$?
[[ $status == 1 ]] || fail "kurvano-render over the file-size limit ended with status $status"
grep -q "^kurvano-render: cannot write 'big.png': " "$work/stderr.txt" ||
    fail "no message of the failed write: $(cat "$work/stderr.txt")"
[[ $(ls | wc -l) == 1 ]] || fail "the failed write left a file: $(ls)"

# The window, started on the Latin-1 file under a file-size limit smaller
# than any vertex file: it shows the file, and a save after Draw vertex
# fails with the message while the program, its set and the file stay.
e2e_start prlimit --fsize=20:20 "$program" "$points"
e2e_expect_plot "$work/three.png" "the Latin-1 file at start-up"
xdotool windowfocus --sync "$wid"
xdotool key --clearmodifiers alt+d
for _ in $(seq 100); do
    e2e_plot "$work/drawn.png" && [[ $(e2e_differing "$work/drawn.png" "$work/three.png") != 0 ]] &&
        break
    sleep 0.1
done
xdotool key --clearmodifiers ctrl+s
for _ in $(seq 100); do
    [[ $(xdotool search --onlyvisible --name '^Kurvano!$' | wc -l) -ge 2 ]] && break
    sleep 0.1
done
[[ $(xdotool search --onlyvisible --name '^Kurvano!$' | wc -l) -ge 2 ]] ||
    fail "no message box of the failed save"
kill -0 "$pid" 2>/dev/null || fail "the program ended during the save"
[[ $(cat "$points") == "${vertices%$'\n'}" ]] || fail "the old file changed: $(cat "$points")"
[[ $(ls | wc -l) == 1 ]] || fail "the failed save left a file: $(ls | od -c | head -3)"
# The set is still the one drawn.
xdotool key --clearmodifiers Return
for _ in $(seq 100); do
    [[ $(xdotool search --onlyvisible --name '^Kurvano!$' | wc -l) == 1 ]] && break
    sleep 0.1
done
e2e_expect_plot "$work/drawn.png" "the set after the failed save"

# The set still differs from its file, yet a request to end from outside
# (SIGTERM, as a session sends at logout) ends the program without the
# question, with status 0.
kill -TERM "$pid"
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "SIGTERM left the program running (a question on screen?)"
status=0
wait "$pid" || status=$?
[[ $status == 0 ]] || fail "SIGTERM ended the program with status $status, not 0"
echo "ok: failed writes reported (the window's message, status 1), Latin-1 names kept, SIGTERM ends"
