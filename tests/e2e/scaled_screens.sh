#!/usr/bin/env bash
# End-to-end test of scaled screens: the program starts and draws at every
# scale factor and font resolution a desktop sets, and at the --zoom of a
# projector. At a whole factor every plot pixel is doubled exactly, so the
# plot equals kurvano-render's start-up picture scaled up without smoothing.
#
# usage: scaled_screens.sh KURVANO KURVANO_RENDER WORK_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
E2E_SCREEN=1600x1200x24 e2e_begin "$@"

"$render" "$work/expected.png"
for factor in 2 3; do
    convert "$work/expected.png" -filter point -resize "${factor}00%" "$work/expected-${factor}x.png"
done

# Each case: the environment and arguments, the client size, and the
# factor by which the plot is an exact copy of the picture (0: drawn as the
# toolkit scales, compared by size only). --zoom multiplies a factor already
# set: 1.5 x 2 is a whole 3.
cases=(
    "QT_SCALE_FACTOR=2|       |1000 580|2"
    "QT_SCALE_FACTOR=1.5|     |750 435 |0"
    "QT_FONT_DPI=120|         |625 363 |0"
    "QT_SCALE_FACTOR=1|--zoom 2|1000 580|2"
    "QT_SCALE_FACTOR=1|--zoom 1|500 290 |1"
    "QT_SCALE_FACTOR=1.5|--zoom 2|1500 870|3"
)
for case in "${cases[@]}"; do
    IFS='|' read -r setting arguments size factor <<<"$case"
    read -r -a arguments <<<"$arguments"
    size=$(echo $size)
    what="$setting ${arguments[*]}"
    env "$setting" QT_QPA_PLATFORM=xcb "$program" "${arguments[@]}" &
    pid=$!
    trap 'kill "$pid" 2>/dev/null || true' EXIT
    wid=$(e2e_window_named 'Kurvano!')
    case $factor in
        1) e2e_expect_plot "$work/expected.png" "$what" ;;
        2) e2e_expect_plot "$work/expected-2x.png" "$what" 820x580 ;;
        3) e2e_expect_plot "$work/expected-3x.png" "$what" 1230x870 ;;
        *) e2e_plot "$work/plot.png" ;;
    esac
    shown=$(identify -format '%w %h' "$work/window.png")
    [[ $shown == "$size" ]] || fail "$what: the client area is $shown, not $size"
    e2e_end_with_esc
    echo "ok: $what: a window of $size, ended by Esc"
done
