# Shared helpers of the end-to-end scripts: the real binary in a detached
# tmux server of the script's own, 80 x 25 unless asked otherwise.
# Every wait has a limit; the server and the program end with the script.

e2e_base="suntally-e2e-$(basename "$0" .sh)-$$"
e2e_socket=$e2e_base
e2e_runs=0
e2e_work=$(mktemp -d)
e2e_session=e2e

e2e_cleanup() {
    if [[ -f $e2e_work/pid ]]; then
        local pid
        pid=$(cat "$e2e_work/pid")
        kill -KILL "$pid" 2>/dev/null || true
    fi
    tmux -L "$e2e_socket" kill-server 2>/dev/null || true
    # tmux leaves the socket file of a killed server behind.
    rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$e2e_socket"
    rm -rf "$e2e_work"
}
trap e2e_cleanup EXIT

tm() { tmux -L "$e2e_socket" "$@"; }
# fresh_server: ends the script's tmux server and moves on to a new socket,
# so the next start never reaches a server that is still shutting down.
fresh_server() {
    tm kill-server 2>/dev/null || true
    rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$e2e_socket"
    e2e_runs=$((e2e_runs + 1))
    e2e_socket="$e2e_base-$e2e_runs"
}
screen() { tm capture-pane -p -t "$e2e_session"; }
# The screen with its colours as SGR sequences.
screen_colours() { tm capture-pane -p -e -t "$e2e_session"; }
# One row (1-based) of the screen.
row() { screen | sed -n "${1}p"; }
keys() { tm send-keys -t "$e2e_session" "$@"; }
flag() { tm display -p -t "$e2e_session" "#{$1}"; }

fail() {
    echo "FAIL: $*" >&2
    echo "--- screen ---" >&2
    screen >&2 2>/dev/null || true
    exit 1
}

# wait_for TEXT [SECONDS]: until TEXT stands on the screen.
wait_for() {
    local text=$1 limit=${2:-10} i
    for ((i = 0; i < limit * 20; i++)); do
        screen | grep -qF -- "$text" && return 0
        sleep 0.05
    done
    return 1
}

# wait_file NAME: until the program has written the file (up to 10 s).
wait_file() {
    local i
    for ((i = 0; i < 100; i++)); do
        [[ -f $1 ]] && return 0
        sleep 0.1
    done
    return 1
}

# wait_match PATTERN [SECONDS]: until a line of the screen matches the
# extended regular expression PATTERN.
wait_match() {
    local pattern=$1 limit=${2:-10} i
    for ((i = 0; i < limit * 20; i++)); do
        screen | grep -qE -- "$pattern" && return 0
        sleep 0.05
    done
    return 1
}

# wait_gone TEXT [SECONDS]: until TEXT is no longer on the screen.
wait_gone() {
    local text=$1 limit=${2:-10} i
    for ((i = 0; i < limit * 20; i++)); do
        screen | grep -qF -- "$text" || return 0
        sleep 0.05
    done
    return 1
}

# start BINARY [COLUMNS ROWS] [ENV...]: runs the program in $e2e_work/run
# (a copy of the examples) under a shell that first prints a marker line,
# so the normal screen can be recognised when the program has left it. The
# program's pid goes to $e2e_work/pid, its exit status to $e2e_work/status.
start() {
    local bin=$1 columns=${2:-80} rows=${3:-25}
    shift 3 || shift $#
    local envs="LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=xterm-256color $*"
    tm -f /dev/null new-session -d -s "$e2e_session" -x "$columns" -y "$rows" \
        "cd '$e2e_work/run' && echo SHELL-BEFORE-SUNTALLY && env $envs bash -c 'echo \$\$ > \"$e2e_work/pid\"; exec \"$bin\"'; echo \$? > '$e2e_work/status'; sleep 600"
    tm set-option -t "$e2e_session" window-size manual >/dev/null 2>&1 || true
    local i
    for ((i = 0; i < 200; i++)); do
        [[ -s $e2e_work/pid ]] && return 0
        sleep 0.05
    done
    fail "the program did not start"
}

# start_interactive BINARY: as start, but typed into an interactive shell
# with job control, so that the program runs in a foreground job whose stop
# signal takes effect (a process group without job control ignores it).
# The subshell around it keeps the job in the foreground while the
# program alone is stopped.
start_interactive() {
    local bin=$1
    tm -f /dev/null new-session -d -s "$e2e_session" -x 80 -y 25 \
        "env PS1='ready$ ' bash --norc --noprofile -i"
    wait_for 'ready$' || fail "the interactive shell did not start"
    keys -l "(cd '$e2e_work/run' && echo SHELL-BEFORE-SUNTALLY && env LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=xterm-256color bash -c 'echo \$\$ > \"$e2e_work/pid\"; exec \"$bin\"'; echo \$? > '$e2e_work/status')"
    keys Enter
    local i
    for ((i = 0; i < 200; i++)); do
        [[ -s $e2e_work/pid ]] && return 0
        sleep 0.05
    done
    fail "the program did not start"
}

# wait_exit [SECONDS]: until the program has ended; prints its exit status.
wait_exit() {
    local limit=${1:-10} i
    for ((i = 0; i < limit * 20; i++)); do
        if [[ -s $e2e_work/status ]]; then
            rm -f "$e2e_work/pid"
            cat "$e2e_work/status"
            return 0
        fi
        sleep 0.05
    done
    return 1
}

program_pid() { cat "$e2e_work/pid"; }

# The terminal as the shell had it: main screen, cursor shown, no mouse
# reports, the shell's marker line back.
expect_restored() {
    [[ $(flag alternate_on) == 0 ]] || fail "still in the alternate screen"
    [[ $(flag cursor_flag) == 1 ]] || fail "cursor still hidden"
    [[ $(flag mouse_any_flag) == 0 && $(flag mouse_sgr_flag) == 0 ]] || fail "mouse reports still on"
    screen | grep -qF SHELL-BEFORE-SUNTALLY || fail "the shell's screen did not come back"
}

# prepare EXAMPLES: the examples folder copied to the work folder.
# to_main_screen: from the introduction through the help page to the main
# screen, as a user gets there with two ENTERs.
to_main_screen() {
    wait_for "INTRODUCTION TO SUNTALLY" || fail "no introduction"
    keys Enter
    wait_for "F1  calls this help screen" || fail "no help page"
    keys Enter
    wait_for "DESCRIBE SYSTEM" || fail "main screen not shown"
}

prepare() {
    mkdir -p "$e2e_work/run"
    cp -r "$1"/. "$e2e_work/run"/
}

# The prologue of a script run as "script <binary> <examples folder>": bin
# and examples name them, and the examples are copied to the run folder.
e2e_begin() {
    bin=$(realpath "$1")
    examples=$(realpath "$2")
    prepare "$examples"
}
