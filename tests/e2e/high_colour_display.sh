#!/usr/bin/env bash
# End-to-end test on a display of 16 bits per pixel (TrueColor, 5-6-5): the
# program starts and draws its start-up plot there. The screen keeps fewer
# bits of each colour than the picture has, so the plot is compared with the
# picture as a 16-bit screen shows it: each channel cut to its 5 or 6 bits,
# within the 1 % by which the screen's and the picture's scales round apart.
#
# usage: high_colour_display.sh KURVANO KURVANO_RENDER WORK_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
E2E_SCREEN=1024x768x16 e2e_begin "$@"

depth=$(xdpyinfo | sed -n 's/ *depth of root window: *\([0-9]*\) planes/\1/p')
[[ $depth == 16 ]] || fail "the virtual screen has $depth planes, not 16"

"$render" "$work/picture.png"
# What the screen keeps of each channel, read back as the screenshot does.
convert "$work/picture.png" -depth 16 -channel R -fx 'floor(u*255/8)/31' \
    -channel G -fx 'floor(u*255/4)/63' -channel B -fx 'floor(u*255/8)/31' \
    +channel "$work/expected.png"
e2e_start "$program"
E2E_FUZZ=1% e2e_expect_plot "$work/expected.png" "16-bit screen"
e2e_end_with_esc
echo "ok: the 16-bit TrueColor display shows the start-up plot, Esc ended the program"
