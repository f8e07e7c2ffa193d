#!/usr/bin/env bash
# End-to-end test of undo, redo and saving in the real program under a
# virtual X server: started on a vertex file (out of x order, with a comment,
# a CRLF and no last line end), the window shows pixel for pixel what
# kurvano-render --points draws of the file; a drag is undone with Ctrl+Z and
# redone with Ctrl+Shift+Z, each time pixel for pixel kurvano-render's
# picture of the set, and Ctrl+S writes the dragged set back to the file
# without asking, since the file is the one opened.
#
# usage: undo_save.sh KURVANO KURVANO_RENDER WORK_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"

file=$work/set.kurvano
printf '# four vertices, out of x order\n320,60\n40,240\r\n150,200\n\n250,120' >"$file"
"$render" --points "$file" "$work/opened.png"

e2e_start "$program" "$file"
e2e_expect_plot "$work/opened.png" "the file's vertices at start-up"
xdotool windowfocus --sync "$wid"

# Vertex (250, 120) to (260, 40), then the pointer to free field.
e2e_drag 250 120 255 80 260 40
e2e_point 200 270
"$render" 40,240 150,200 260,40 320,60 "$work/dragged.png"
e2e_expect_plot "$work/dragged.png" "after the drag"

xdotool key --clearmodifiers ctrl+z
e2e_expect_plot "$work/opened.png" "the drag undone"
xdotool key --clearmodifiers ctrl+shift+z
e2e_expect_plot "$work/dragged.png" "the drag redone"

xdotool key --clearmodifiers ctrl+s
for _ in $(seq 50); do
    grep -q '^260,40$' "$file" && break
    sleep 0.1
done
expected=$'40,240\n150,200\n260,40\n320,60'
[[ $(grep -v '^#' "$file") == "$expected" ]] || fail "Ctrl+S wrote $(cat "$file")"

e2e_end_with_esc
echo "ok: the file's vertices shown at start-up, the drag undone and redone, the set saved back"
