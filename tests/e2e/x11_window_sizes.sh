#!/usr/bin/env bash
# End-to-end test of the window's size under a virtual X server of 1280 x 800:
# a resize of the window from outside (xdotool windowsize, as a window
# manager's maximize would) keeps the program running and the plot's pixels
# unscaled; --zoom 4 is lowered to the largest factor that fits the screen,
# saying so on standard error, and --zoom fit picks that factor without a
# word.
#
# usage: x11_window_sizes.sh KURVANO KURVANO_RENDER WORK_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
E2E_SCREEN=1280x800x24 e2e_begin "$@"

"$render" "$work/expected.png"
convert "$work/expected.png" -filter point -resize 200% "$work/expected-2x.png"

# A resize to nearly the whole screen.
e2e_start "$program"
e2e_expect_plot "$work/expected.png" "start-up"
xdotool windowsize "$wid" 1280 800
for _ in $(seq 50); do
    [[ $(xdotool getwindowgeometry "$wid" | grep -c '1280x800') == 1 ]] && break
    sleep 0.1
done
e2e_expect_plot "$work/expected.png" "after the resize"
kill -0 "$pid" 2>/dev/null || fail "the program ended at the resize"
e2e_end_with_esc
echo "ok: resized from outside, the plot unscaled, ended by Esc"

# Each case: the zoom asked for, the client size, and whether the program
# says that it lowered the factor.
cases=(
    "4  |1000 580|yes"
    "fit|1000 580|no"
    "2  |1000 580|no"
)
for case in "${cases[@]}"; do
    IFS='|' read -r zoom size says <<<"$case"
    zoom=$(echo $zoom)
    e2e_start "$program" --zoom "$zoom" 2>"$work/stderr.txt"
    e2e_expect_plot "$work/expected-2x.png" "--zoom $zoom" 820x580
    shown=$(identify -format '%w %h' "$work/window.png")
    [[ $shown == "$size" ]] || fail "--zoom $zoom: the client area is $shown, not $size"
    e2e_end_with_esc
    lines=$(grep -c . "$work/stderr.txt" || true)
    if [[ $says == yes ]]; then
        grep -q -- "--zoom $zoom does not fit the screen (1280 x 800); shown at --zoom 2" \
            "$work/stderr.txt" || fail "--zoom $zoom: no word of the lowered factor: $(cat "$work/stderr.txt")"
        [[ $lines == 1 ]] || fail "--zoom $zoom: $lines lines on standard error"
    else
        [[ $lines == 0 ]] || fail "--zoom $zoom: said $(cat "$work/stderr.txt")"
    fi
    echo "ok: --zoom $zoom: a window of $size"
done
