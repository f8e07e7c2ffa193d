#!/usr/bin/env bash
# The manual pages as man shows them: no warning at 80 columns, the sections
# a reader looks for, and every option that the program's --help lists.
# usage: manual_pages.sh PAGE_DIR KURVANO KURVANO_RENDER
set -euo pipefail
pages=$1
declare -A program=([kurvano]=$2 [kurvano-render]=$3)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

for name in kurvano kurvano-render; do
    page=$pages/$name.1.gz
    [[ -f $page ]] || fail "no manual page $page"
    text=$(MANWIDTH=80 man --warnings -l "$page" 2>"$pages/$name.warnings")
    [[ ! -s $pages/$name.warnings ]] || fail "$name(1): $(cat "$pages/$name.warnings")"
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" EXAMPLE FILES; do
        grep -q "^$section" <<<"$text" || fail "$name(1) has no section $section"
    done
    while read -r option; do
        grep -q -- "$option" <<<"$text" || fail "$name(1) does not tell $option"
    done < <(QT_QPA_PLATFORM=offscreen "${program[$name]}" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)
done
grep -q "^KEYBOARD" <<<"$(MANWIDTH=80 man -l "$pages/kurvano.1.gz")" ||
    fail "kurvano(1) has no keyboard reference"
grep -q "^VERTICES" <<<"$(MANWIDTH=80 man -l "$pages/kurvano-render.1.gz")" ||
    fail "kurvano-render(1) has no vertex rules"
echo "ok: both manual pages render without warnings and tell every option"
