#!/usr/bin/env bash
# Hostile requests to the classroom server of the real program, on loopback:
# classroom_hostile.py, under the test's own X server.
#
# usage: classroom_hostile.sh KURVANO KURVANO_RENDER WORK_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
exec python3 "$(dirname "$0")/classroom_hostile.py" "$program" "$work"
