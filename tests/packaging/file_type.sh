#!/usr/bin/env bash
# The vertex file type as the desktop sees it: the MIME database built from
# our package file (beside the standard one) maps *.kurvano to our type, and
# the desktop entry validates, opens that type and passes the file with %f.
# usage: file_type.sh PACKAGING_DIR WORK_DIR
set -euo pipefail
packaging=$1
work=$2
app_id=org.example.kurvano
type=application/x-kurvano

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$work"
mkdir -p "$work/mime/packages"
cp "$packaging/$app_id.mime.xml" "$work/mime/packages/$app_id.xml"
[[ -f /usr/share/mime/packages/freedesktop.org.xml ]] &&
    cp /usr/share/mime/packages/freedesktop.org.xml "$work/mime/packages/"
XDG_DATA_HOME="$work" XDG_DATA_DIRS="$work" update-mime-database "$work/mime" 2>"$work/errors" || fail "update-mime-database: $(cat "$work/errors")"
[[ ! -s "$work/errors" ]] || fail "update-mime-database warns: $(cat "$work/errors")"
grep -qx "50:$type:\*\.kurvano" "$work/mime/globs2" || fail "*.kurvano is not mapped to $type"
grep -qx "$type text/plain" "$work/mime/subclasses" || fail "$type is not a kind of text/plain"

desktop=$packaging/$app_id.desktop
desktop-file-validate "$desktop"
grep -qx "MimeType=$type;" "$desktop" || fail "the desktop entry does not open $type"
grep -qx "Exec=kurvano %f" "$desktop" || fail "the desktop entry does not pass the file"
echo "file type ok"
