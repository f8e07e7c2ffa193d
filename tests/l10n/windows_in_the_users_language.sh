#!/usr/bin/env bash
# End-to-end test of the program's language under a virtual X server: started
# under a user's locale, the windows speak that language (the help window's
# title, opened with F1, says so), and under C they are English.
#
# usage: windows_in_the_users_language.sh KURVANO KURVANO_RENDER WORK_DIR
set -euo pipefail
source "$(dirname "$0")/../e2e/lib.sh"
e2e_begin "$@"

check_language() {
    local locale=$1 title=$2
    e2e_start env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$locale" "$program"
    xdotool windowfocus --sync "$wid"
    xdotool key --clearmodifiers F1
    local help
    help=$(timeout 30 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1) ||
        fail "under $locale F1 opened no window titled $title"
    xdotool windowfocus --sync "$help"
    xdotool key --clearmodifiers Escape
    e2e_window_gone "$title"
    e2e_end_with_esc
}

check_language de_DE.UTF-8 'Kurvano! - Hilfe'
check_language pl_PL.UTF-8 'Kurvano! - Pomoc'
check_language C 'Kurvano! - Help'
echo "ok: the help window's title is German, Polish and English under de_DE, pl_PL and C"
