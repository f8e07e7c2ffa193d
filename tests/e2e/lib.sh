# Shared steps of the end-to-end tests: the real program under a virtual X
# server, driven by xdotool and checked by screenshots (ImageMagick).
# Every script takes the same three arguments: KURVANO KURVANO_RENDER WORK_DIR.
# Source it, then call e2e_begin "$@" first.

# Re-runs the calling script inside xvfb-run; inside, takes the arguments:
# sets program, render and work (emptied of old pictures). The screen is
# 1024 x 768 at 24 bits per pixel unless E2E_SCREEN says otherwise.
# usage: e2e_begin "$@"
e2e_begin() {
    if [[ "${1:-}" != --inside-xvfb ]]; then
        # Each test looks for a free display from a place of its own: tests
        # run side by side, and two that started their search at the same
        # number could both take it.
        exec xvfb-run -a -n $((100 + $$ % 30000)) -s "-screen 0 ${E2E_SCREEN:-1024x768x24}" \
            "$0" --inside-xvfb "$@"
    fi
    [[ $# -eq 4 ]] || fail "usage: $(basename "$0") KURVANO KURVANO_RENDER WORK_DIR"
    program=$2
    render=$3
    e2e_work "$4"
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Prepares the work folder, with a recovery folder and a settings folder of
# its own (empty) in place of the user's.
e2e_work() {
    work=$1
    mkdir -p "$work"
    rm -f "$work"/*.png
    export XDG_STATE_HOME=$work/state
    rm -rf "$XDG_STATE_HOME"
    export XDG_CONFIG_HOME=$work/config
    rm -rf "$XDG_CONFIG_HOME"
}

# The ids of the shown windows of exactly this title, one a line.
e2e_windows_named() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true
}

# Waits for a message box of the main window (a second window titled
# Kurvano!) and gives it the focus: sets box.
e2e_question() {
    box=
    for _ in $(seq 100); do
        # No other window yet is no failure: grep finds nothing, and the
        # search goes on.
        box=$(e2e_windows_named 'Kurvano!' | grep -vx "$wid" | head -n 1 || true)
        [[ -n $box ]] && break
        sleep 0.1
    done
    [[ -n $box ]] || fail "no question appeared"
    xdotool windowfocus --sync "$box"
}

# Whether a message box of the main window is shown now.
e2e_question_shown() {
    [[ -n $(e2e_windows_named 'Kurvano!' | grep -vx "$wid") ]]
}

# Waits for the program to end; fails unless it ends with this status.
# usage: e2e_wait_end STATUS WHAT
e2e_wait_end() {
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the program is still running after $2"
    trap - EXIT
    local status=0
    wait "$pid" || status=$?
    [[ $status == "$1" ]] || fail "after $2 the program ended with status $status, not $1"
}

# Esc on a main window that holds unsaved work: the question comes, and
# Discard (Alt+D) ends the program with status 0.
e2e_end_discarding() {
    xdotool windowfocus --sync "$wid"
    xdotool key --clearmodifiers Escape
    e2e_question
    xdotool key --clearmodifiers alt+d
    e2e_wait_end 0 "Esc and Discard"
}

# Starts the program (with any arguments after it) and waits for its main
# window: sets pid and wid.
e2e_start() {
    QT_QPA_PLATFORM=xcb "$@" &
    pid=$!
    trap 'kill "$pid" 2>/dev/null || true' EXIT
    wid=$(e2e_window_named 'Kurvano!')
}

# Waits for a shown window of exactly this title; prints its id.
e2e_window_named() {
    local id
    id=$(timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1) ||
        fail "no window titled $1 appeared"
    [[ -n $id ]] || fail "no window titled $1 appeared"
    echo "$id"
}

# Waits until no shown window has this title.
e2e_window_gone() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "the window titled $1 is still shown"
}

# Moves the pointer to plot (window) coordinates X Y.
e2e_point() {
    xdotool mousemove --window "$wid" "$1" "$2"
}

# Drags with the left button: a press at the first X Y, moves through the
# others, the release at the last.
# usage: e2e_drag X Y X Y ...
e2e_drag() {
    e2e_point "$1" "$2"
    shift 2
    sleep 0.2
    xdotool mousedown 1
    while (($# >= 2)); do
        e2e_point "$1" "$2"
        shift 2
    done
    xdotool mouseup 1
}

# Writes the main window's plot (its top-left 410 x 290 pixels, or the size
# given second) to a file.
# usage: e2e_plot FILE [WIDTHxHEIGHT]
e2e_plot() {
    import -window "$wid" "$work/window.png" 2>/dev/null &&
        convert "$work/window.png" -crop "${2:-410x290}+0+0" +repage -alpha off "$1"
}

# Number of pixels in which two pictures differ (by more than E2E_FUZZ, a
# percentage, where a screen keeps fewer bits of colour than the pictures).
e2e_differing() {
    compare -metric AE ${E2E_FUZZ:+-fuzz "$E2E_FUZZ"} -alpha off "$1" "$2" null: 2>&1 || true
}

# Waits until the window's plot (410 x 290, or the size given third) equals
# the expected picture.
# usage: e2e_expect_plot EXPECTED.png WHAT [WIDTHxHEIGHT]
e2e_expect_plot() {
    local expected=$1 what=$2 differing=unknown
    for _ in $(seq 100); do
        if e2e_plot "$work/plot.png" "${3:-}"; then
            differing=$(e2e_differing "$work/plot.png" "$expected")
            [[ $differing == 0 ]] && return 0
        fi
        sleep 0.1
    done
    cp "$work/plot.png" "$work/failed-$(basename "$expected")"
    fail "$what: the plot differs from $(basename "$expected") in $differing pixels"
}

# Esc on the main window must end the program with status 0.
e2e_end_with_esc() {
    xdotool windowfocus --sync "$wid"
    xdotool key --clearmodifiers Escape
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the program is still running after Esc"
    trap - EXIT
    local status=0
    wait "$pid" || status=$?
    [[ $status == 0 ]] || fail "the program ended with status $status"
}

# Starts weston's headless back end (1024 x 768, pixman) with a runtime
# folder of its own under the work folder, a plain background of one colour
# that the plot does not hold and no panel, so that the window stands out in
# a screenshot of the whole output; --debug lets clients take screenshots.
# Sets socket and weston, kills both it and the program (pid) at the end,
# and empties work/shots.
# usage: e2e_weston_start SOCKET_NAME
e2e_weston_start() {
    rm -rf "$work/runtime" "$work/shots"
    mkdir -m 700 "$work/runtime"
    mkdir "$work/shots"
    cat >"$work/weston.ini" <<'INI'
[shell]
background-color=0xffff00ff
panel-position=none
locking=false
INI
    export XDG_RUNTIME_DIR=$work/runtime
    socket=$1
    weston --debug --config="$work/weston.ini" --backend=headless-backend.so --use-pixman \
        --socket="$socket" --width=1024 --height=768 >"$work/weston.log" 2>&1 &
    weston=$!
    trap 'kill "${pid:-}" "$weston" 2>/dev/null || true' EXIT
    for _ in $(seq 100); do
        [[ -S $XDG_RUNTIME_DIR/$socket ]] && break
        sleep 0.1
    done
    [[ -S $XDG_RUNTIME_DIR/$socket ]] || fail "weston did not start: $(tail -5 "$work/weston.log")"
}
