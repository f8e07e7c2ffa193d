#!/usr/bin/env bash
# The formula example of the README and of the manual page is real: the
# vertex file they show is docs/arch.kurvano byte for byte, and kurvano-render
# prints for it exactly the output they show.
#
# usage: readme_formula_example.sh KURVANO_RENDER SOURCE_DIR WORK_DIR
set -euo pipefail
render=$1
source_dir=$2
work=$3
mkdir -p "$work"
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The lines of an indented example after the line "$ COMMAND", up to the
# next command or the end of the example (a line less indented, or a fence).
# usage: shown_after PREFIX COMMAND FILE
shown_after() {
    awk -v prefix="$1" -v command="$1\$ $2" '
        $0 == command { inside = 1; next }
        inside && ($0 == "```" || index($0, prefix "$ ") == 1 || index($0, prefix) != 1) { exit }
        inside { print substr($0, length(prefix) + 1) }
    ' "$3"
}

readme=$source_dir/README.md
manual=$source_dir/packaging/man/kurvano-render.1.scd
file=$source_dir/docs/arch.kurvano
(cd "$work" && "$render" --formula --points "$file" >formula.txt)
cases=(
    "$readme|    |kurvano-render --formula --points arch.kurvano"
    "$manual||kurvano-render --formula --points arch.kurvano arch.png"
)
for case in "${cases[@]}"; do
    IFS='|' read -r text prefix command <<<"$case"
    shown_after "$prefix" "cat arch.kurvano" "$text" >"$work/shown-file.txt"
    shown_after "$prefix" "$command" "$text" >"$work/shown-formula.txt"
    [[ -s $work/shown-file.txt && -s $work/shown-formula.txt ]] ||
        fail "$(basename "$text") shows no example of arch.kurvano and its formula"
    cmp "$work/shown-file.txt" "$file" ||
        fail "$(basename "$text") shows another file than docs/arch.kurvano"
    cmp "$work/shown-formula.txt" "$work/formula.txt" ||
        fail "$(basename "$text") shows another formula: $(diff "$work/shown-formula.txt" "$work/formula.txt")"
done
(cd "$work" && "$render" --formula --points "$file" arch.png >/dev/null && [[ -s arch.png ]]) ||
    fail "the manual's command writes no picture"
echo "ok: the README's and the manual's formula examples are what kurvano-render prints"
