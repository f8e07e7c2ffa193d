#!/usr/bin/env bash
# The documents as the package installs them (cmake --install into a scratch
# root): the user's README as README.md beside the copyright file and the
# changelog, not the developer's README; a README that names only what a user
# of the package has (no screenshot, no script of the source tree); small
# enough to stay uncompressed.
# usage: installed_docs.sh BUILD_DIR SOURCE_DIR WORK_DIR
set -euo pipefail
build=$1
source=$2
work=$3

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$work"
DESTDIR="$work/root" cmake --install "$build" --prefix /usr >"$work.log" 2>&1 ||
    fail "cmake --install failed: $(cat "$work.log")"
doc=$work/root/usr/share/doc/kurvano
readme=$doc/README.md

for file in README.md copyright changelog.gz; do
    [[ -f $doc/$file ]] || fail "no /usr/share/doc/kurvano/$file"
done
cmp -s "$readme" "$source/packaging/README.user.md" || fail "README.md is not the user's README"
cmp -s "$readme" "$source/README.md" && fail "the package ships the developer's README"
[[ $(stat -c %s "$readme") -lt 4096 ]] || fail "README.md is 4 KiB or more: compress it"
# Nothing of the source tree: pictures, scripts, build folders.
for absent in docs/ scripts/ build/ .png\) 'web/'; do
    ! grep -qF -- "$absent" "$readme" || fail "README.md refers to $absent, which the package lacks"
done
# What a user looks for in it.
for heading in "Starting it" "Mouse and keys" "Vertex files" "Where it keeps things"; do
    grep -qx "## $heading" "$readme" || fail "README.md has no section '$heading'"
done
# Every program and manual page it names is in the package.
for program in kurvano kurvano-render; do
    [[ -x $work/root/usr/bin/$program ]] || fail "no /usr/bin/$program"
    [[ -f $work/root/usr/share/man/man1/$program.1.gz ]] || fail "no manual page $program(1)"
done
echo "ok: the package's README is the user's"
