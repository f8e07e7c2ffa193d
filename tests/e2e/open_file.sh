#!/usr/bin/env bash
# A vertex file named on the command line, as the desktop entry passes it
# (Exec=kurvano %f): the window comes up with the file's vertices as its
# start-up picture, pixel for pixel as kurvano-render draws them.
#
# usage: open_file.sh KURVANO KURVANO_RENDER WORK_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"

printf '%s\n' '# three vertices' 50,100 133,200 312,150 >"$work/three.kurvano"
"$render" 50,100 133,200 312,150 "$work/expected.png"
e2e_start "$program" "$work/three.kurvano"
e2e_expect_plot "$work/expected.png" "opened file"
e2e_end_with_esc
echo "ok: the file's vertices made the start-up picture, Esc ended the program"
