#!/usr/bin/env bash
# Every other way out restores the terminal: SIGTERM, SIGHUP, SIGUSR1,
# SIGUSR2 and SIGALRM (restore and exit), SIGPIPE ignored, a crash (restore, then die of the signal), Ctrl+X at once.
# SIGTSTP from outside restores and SIGCONT brings the screen back.
# Usage: bash signals.sh <suntally binary> <examples folder>
set -uo pipefail
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"

# Runs one program in a fresh server and waits for its introduction.
run() {
    fresh_server
    rm -f "$e2e_work/pid" "$e2e_work/status"
    start "$bin"
    wait_for "INTRODUCTION TO SUNTALLY" || fail "no introduction"
}

run
kill -TERM "$(program_pid)"
status=$(wait_exit 10) || fail "SIGTERM did not end the program"
[[ $status == 143 ]] || fail "SIGTERM: exit status $status, not death by SIGTERM"
expect_restored

run
kill -HUP "$(program_pid)"
status=$(wait_exit 10) || fail "SIGHUP did not end the program"
[[ $status == 129 ]] || fail "SIGHUP: exit status $status"
expect_restored

# SIGUSR1, SIGUSR2 and SIGALRM as SIGTERM: restore, then die of the signal.
for sig in USR1 USR2 ALRM; do
    run
    kill -"$sig" "$(program_pid)"
    status=$(wait_exit 10) || fail "SIG$sig did not end the program"
    [[ $status == $((128 + $(kill -l "$sig"))) ]] || fail "SIG$sig: exit status $status"
    expect_restored
done

# SIGPIPE is ignored: the program goes on and answers keys.
run
kill -PIPE "$(program_pid)"
keys Enter
wait_for "F1  calls this help screen" || fail "the program did not go on after SIGPIPE"
keys Enter
wait_for "DESCRIBE SYSTEM" || fail "no main screen after SIGPIPE"
keys C-x
status=$(wait_exit 10) || fail "Ctrl+X did not end the program after SIGPIPE"
[[ $status == 0 ]] || fail "after SIGPIPE: exit code $status"

run
kill -SEGV "$(program_pid)"
status=$(wait_exit 10) || fail "SIGSEGV did not end the program"
[[ $status == 139 ]] || fail "SIGSEGV: exit status $status, not death by the signal"
expect_restored

# Stopped from outside while a foreground job of an interactive shell: the
# shell's screen while stopped; SIGCONT brings back the program's screen
# and modes.
fresh_server
rm -f "$e2e_work/pid" "$e2e_work/status"
start_interactive "$bin"
wait_for "INTRODUCTION TO SUNTALLY" || fail "no introduction"
pid=$(program_pid)
kill -TSTP "$pid"
for ((i = 0; i < 100; i++)); do
    [[ $(ps -o stat= -p "$pid" 2>/dev/null) == T* ]] && break
    sleep 0.05
done
[[ $(ps -o stat= -p "$pid") == T* ]] || fail "SIGTSTP did not stop the program"
[[ $(flag alternate_on) == 0 ]] || fail "stopped, but still in the alternate screen"
[[ $(flag mouse_any_flag) == 0 ]] || fail "stopped, but mouse reports still on"
[[ $(flag cursor_flag) == 1 ]] || fail "stopped, but the cursor is hidden"
kill -CONT "$pid"
wait_for "INTRODUCTION TO SUNTALLY" || fail "SIGCONT did not redraw the screen"
[[ $(flag alternate_on) == 1 ]] || fail "continued outside the alternate screen"
[[ $(flag mouse_sgr_flag) == 1 ]] || fail "continued without mouse reports"
keys Enter
wait_for "F1  calls this help screen" || fail "keys lost after SIGCONT"

# Ctrl+X on the main screen ends at once, with the terminal restored.
keys Enter
wait_for "DESCRIBE SYSTEM" || fail "no main screen after the help page"
keys C-x
status=$(wait_exit 10) || fail "Ctrl+X did not end the program"
[[ $status == 0 ]] || fail "Ctrl+X: exit code $status"
expect_restored
echo PASS
