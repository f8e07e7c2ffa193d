#!/usr/bin/env bash
# The manual pages as a reader of the build tree opens them, before anything
# is installed: `man -l` on the roff page in man/ shows its name line and a
# line of its body, and says nothing on standard error.
# usage: pages_in_the_build_tree.sh MAN_DIR
set -euo pipefail
man_dir=$1

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

# page | a line of its NAME section | a line of its body
cases=(
    "kurvano.1|kurvano - watch the interpolating polynomial follow the points you place|KEYBOARD"
    "kurvano-render.1|kurvano-render - draw the plot of kurvano into a PNG picture|VERTICES"
)
for c in "${cases[@]}"; do
    IFS='|' read -r page name body <<<"$c"
    file=$man_dir/$page
    [[ -f $file ]] || fail "no manual page $file"
    # A roff page, not the compressed one or the scdoc source.
    head -c 2 "$file" | grep -q '^[.]' || fail "$file does not begin as a roff page"
    shown=$(MANWIDTH=80 MANPAGER=cat man -P cat -l "$file" 2>"$errors") ||
        fail "man -l $file failed: $(cat "$errors")"
    [[ ! -s $errors ]] || fail "man -l $file says: $(cat "$errors")"
    # man may break the name line, so it is compared with its blanks joined.
    [[ $(tr -s ' \n' '  ' <<<"$shown") == *"$name"* ]] || fail "man -l $file does not show '$name'"
    grep -q "^$body" <<<"$shown" || fail "man -l $file has no section $body"
done
echo "ok: man -l shows both pages of the build tree"
