#!/usr/bin/env bash
# The one version number: the project's version is the newest entry of the
# package changelog and the newest release of the AppStream metadata.
# usage: versions_agree.sh VERSION PACKAGING_DIR
set -euo pipefail
version=$1
packaging=$2

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

changelog=$(sed -n '1s/^kurvano (\([^)]*\)).*/\1/p' "$packaging/debian/changelog")
[[ $changelog == "$version" ]] ||
    fail "the changelog's newest entry is '$changelog', the project's version $version"
release=$(grep -o '<release version="[^"]*"' "$packaging/org.example.kurvano.metainfo.xml" |
    head -n 1 | sed 's/.*"\(.*\)"/\1/')
[[ $release == "$version" ]] ||
    fail "the metadata's newest release is '$release', the project's version $version"
echo "ok: version $version in the changelog and the metadata"
