#!/usr/bin/env bash
# The package sets of scripts/setup: `setup run` (building and starting the
# programs) holds none of the packages that only the tests, the package check,
# the web edition or the cross builds use, holds what the build of the two
# programs cannot do without, and is part of `setup test`, the default.
# usage: setup_sets.sh SETUP
set -euo pipefail
setup=$1

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

run=$("$setup" run --list) || fail "setup run --list failed"
test=$("$setup" test --list) || fail "setup test --list failed"
default=$("$setup" --list) || fail "setup --list failed"
[[ -n $run ]] || fail "the run set is empty"
[[ $default == "$test" ]] || fail "setup without a set name does not install the test set"

# Only for the tests: the browser and the WebAssembly compiler, the arm64
# cross build and its emulator, the virtual displays and what drives them,
# GoogleTest and the benchmark library, the package and format checkers.
test_only=(
    emscripten chromium nodejs npm qemu-user g++-aarch64-linux-gnu libgmp-dev:arm64 googletest
    weston xvfb xauth xdotool x11-utils imagemagick librsvg2-bin
    libgtest-dev libgmock-dev libbenchmark-dev lintian clang-format locales
    python3-pyatspi at-spi2-core dbus-x11 libxtst-dev libxdamage-dev
)
for p in "${test_only[@]}"; do
    ! grep -qxF -- "$p" <<<"$run" || fail "the run set holds the test-only package $p"
    grep -qxF -- "$p" <<<"$test" || [[ $p == npm ]] || fail "the test set lacks $p"
done
# No foreign architecture at all in the run set.
! grep -q ':' <<<"$run" || fail "the run set holds a foreign architecture: $(grep ':' <<<"$run")"

# What configuring and building kurvano and kurvano-render finds: the
# compiler, CMake and Ninja, Qt's widgets and its Linguist tools (lrelease),
# JPEG, GMP through pkg-config, scdoc for the manual pages.
for p in build-essential cmake ninja-build pkg-config qt6-base-dev qt6-tools-dev qt6-l10n-tools \
    libjpeg-dev libgmp-dev scdoc qt6-qpa-plugins; do
    grep -qxF -- "$p" <<<"$run" || fail "the run set lacks $p"
done

while read -r p; do
    grep -qxF -- "$p" <<<"$test" || fail "the test set lacks $p of the run set"
done <<<"$run"
[[ $(sort <<<"$run" | uniq -d) == "" ]] || fail "the run set names a package twice"

if "$setup" nonsense --list >/dev/null 2>&1; then
    fail "setup accepts an unknown set"
fi
echo "ok: the run set ($(wc -l <<<"$run") packages) holds nothing only the tests need"
