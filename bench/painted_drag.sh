#!/usr/bin/env bash
# The painted drag move under a virtual X server: runs painted_drag_bench
# inside xvfb-run (a 24-bit screen, as the end-to-end tests use) and then
# checks each plot it pictured at the end of a drag against kurvano-render's
# picture of the same set, method and step, pixel for pixel, so that the
# figures are known to be of the drag that was asked for.
#
# usage: painted_drag.sh KURVANO KURVANO_RENDER MINIMAL DRIVER WORK_DIR [DRIVER OPTIONS]
set -euo pipefail
[[ $# -ge 5 ]] || {
    echo "usage: $(basename "$0") KURVANO KURVANO_RENDER MINIMAL DRIVER WORK_DIR [DRIVER OPTIONS]" >&2
    exit 2
}
program=$1 render=$2 minimal=$3 driver=$4 work=$5
shift 5
mkdir -p "$work"
rm -f "$work"/*.ppm "$work"/*.args "$work"/*.png
# The toolkit's own runtime folder, private to the run.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# A recovery folder of its own, empty, in place of the user's: no work left
# behind by another run is offered at the start.
export XDG_STATE_HOME=$work/state
rm -rf "$XDG_STATE_HOME"
# Settings of its own: the user's could open the Working window beside it.
export XDG_CONFIG_HOME=$work/config
rm -rf "$XDG_CONFIG_HOME"

status=0
xvfb-run -a -n $((100 + $$ % 30000)) -s "-screen 0 1024x768x24" "$driver" "$@" "$program" "$minimal" "$work" || status=$?

pictures=0
for args in "$work"/*.args; do
    [[ -e $args ]] || continue
    name=${args%.args}
    read -r -a words <"$args"
    "$render" "${words[@]}" "$name.expected.png"
    differing=$(compare -metric AE -alpha off "$name.ppm" "$name.expected.png" null: 2>&1 || true)
    if [[ $differing != 0 ]]; then
        echo "painted_drag: $(basename "$name"): the plot differs from kurvano-render's in $differing pixels" >&2
        status=1
    fi
    pictures=$((pictures + 1))
done
if [[ $pictures == 0 ]]; then
    echo "painted_drag: no plot was pictured" >&2
    status=1
fi
[[ $status == 0 ]] && echo "pictures: $pictures plots after a drag, each as kurvano-render draws it"
exit $status
