#!/usr/bin/env bash
# The real binary in tmux prints the example system's report: to the
# spooler's default queue (a fake "lp" on PATH) when no printer device is
# there, and to a stalled printer (a FIFO that takes nothing), where the
# screen says that the program waits and SIGTERM ends it at once with the
# terminal given back.
# A print command that goes on talking holds the wait until ESC cancels
# it, and a command still running when the program ends by a signal or a
# closed terminal is ended with its process group.
# Usage: bash printing.sh <suntally binary> <examples folder>
set -uo pipefail
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"

holder=
trap '[[ -n $holder ]] && kill "$holder" 2>/dev/null; e2e_cleanup' EXIT

# Runs one program in a fresh server with the environment given, and
# chooses paper in F7's box once the example system is calculated.
print_report() {
    fresh_server
    rm -f "$e2e_work/pid" "$e2e_work/status"
    start "$bin" 80 25 "$@"
    wait_for "INTRODUCTION TO SUNTALLY" || fail "no introduction"
    keys Enter
    wait_for "F1  calls this help screen" || fail "no help page"
    keys Enter
    wait_for "DESCRIBE SYSTEM" || fail "main screen not shown"
    local attempt
    for attempt in 1 2 3 4 5; do
        keys Escape
        sleep 1
        keys F7
        if wait_for "Print to..." 3; then
            keys Enter  # paper
            return 0
        fi
    done
    fail "F7 did not open the export box"
}

# --- the spooler's default queue -----------------------------------------
if [[ -w /dev/lp0 || -w /dev/usb/lp0 ]]; then
    echo "SKIP spooler: this machine has a printer device, which LPT1 uses first"
else
    mkdir -p "$e2e_work/bin"
    cat >"$e2e_work/bin/lp" <<EOF
#!/bin/sh
echo "\$#" > '$e2e_work/lp-args'
cat > '$e2e_work/lp-got'
echo "request id is fake-1 (1 file(s))"
EOF
    chmod +x "$e2e_work/bin/lp"
    print_report "PATH=$e2e_work/bin:$PATH"
    wait_for "If printer did not print" || fail "the spooler did not take the report"
    [[ $(cat "$e2e_work/lp-args") == 0 ]] || fail "lp was given arguments: not the default queue"
    python3 - "$e2e_work/lp-got" <<'PY' || fail "the spooler did not get the report"
import sys
raw = open(sys.argv[1], "rb").read().decode("latin-1")
assert raw.endswith("\r\n") and "\n" not in raw.replace("\r\n", ""), "lines must end with CR LF"
lines = raw.split("\r\n")[:-1]
assert lines[0].startswith("MODULE: "), lines[0]
assert lines[12] == "-" * 79, lines[12]
assert len(lines) > 13 and all(l[4:8] == " AWG" for l in lines[13:]), lines[13:]
print(f"spooler: {len(lines) - 13} gauge lines")
PY
    keys Enter  # ok
    wait_gone "If printer did not print" || fail "the question after printing stayed"
    keys C-x
    wait_exit 10 >/dev/null || fail "Ctrl+X did not end the program"
fi

# --- a stalled printer ---------------------------------------------------
fifo="$e2e_work/stalled"
python3 - "$fifo" "$e2e_work/filled" <<'PY' &
import fcntl, os, sys, time
path = sys.argv[1]
os.mkfifo(path)
reader = os.open(path, os.O_RDONLY | os.O_NONBLOCK)  # reads nothing
writer = os.open(path, os.O_WRONLY | os.O_NONBLOCK)
fcntl.fcntl(writer, getattr(fcntl, "F_SETPIPE_SZ", 1031), 4096)
try:
    while True:
        os.write(writer, b"x" * 4096)
except BlockingIOError:
    pass
os.close(writer)
open(sys.argv[2], "w").write("filled")
time.sleep(300)
PY
holder=$!
for ((i = 0; i < 100; i++)); do
    [[ -s $e2e_work/filled ]] && break
    sleep 0.05
done
[[ -s $e2e_work/filled ]] || fail "the stalled FIFO was not set up"

print_report "SUNTALLY_LPT1=$fifo"
wait_for "Waiting for the printer on LPT 1" 5 || fail "no note that the program waits for the printer"
screen | grep -qF "$fifo" || fail "the note does not name the FIFO"
kill -TERM "$(program_pid)"
status=$(wait_exit 3) || fail "SIGTERM during the stall did not end the program at once"
[[ $status == 143 ]] || fail "SIGTERM: exit status $status, not death by SIGTERM"
expect_restored

# The process group of the print command, which wrote it to $1: none of
# it may stay when the program is gone.
expect_group_gone() {
    local group i
    group=$(cat "$1" 2>/dev/null) || fail "the print command did not start"
    for ((i = 0; i < 60; i++)); do
        pgrep -g "$group" >/dev/null || return 0
        sleep 0.05
    done
    ps -o pid,ppid,pgid,stat,args -p "$(pgrep -d, -g "$group")" >&2
    fail "$2: the print command was left running"
}

# A print command of the test's own: it writes its process group to
# $e2e_work/group and goes on as the lines on its input say.
print_command() {
    rm -f "$e2e_work/group"
    { echo '#!/bin/sh'; echo "ps -o pgid= -p \$\$ | tr -d ' ' > '$e2e_work/group'"; cat; } >"$e2e_work/$1"
    chmod +x "$e2e_work/$1"
}

# --- a command that talks but never ends: ESC cancels the wait -----------
printf 'cat > /dev/null\nyes noise >&2\n' | print_command talker
print_report "SUNTALLY_LPT1='|$e2e_work/talker'"
wait_for "ESC cancels printing" 5 || fail "no note that the program waits for the printer"
# The count goes up although the command writes all the time; on a busy
# machine a second may pass between two looks at the screen.
wait_match "no answer for [1-9][0-9]* s" 5 || fail "what the command says counted as progress"
keys Escape
wait_gone "Waiting for the printer" 3 || fail "ESC did not cancel the wait"
screen | grep -qF "NOT READY" && fail "ESC led to the NOT READY box"
expect_group_gone "$e2e_work/group" "ESC"
keys C-x
wait_exit 10 >/dev/null || fail "Ctrl+X did not end the program"

# --- a command still running when a signal or a closed terminal ends it ---
printf 'sleep 60 &\nwait\n' | print_command sleeper
for how in TERM HUP close; do
    print_report "SUNTALLY_LPT1='|$e2e_work/sleeper'"
    wait_for "Waiting for the printer on LPT 1" 5 || fail "$how: no note that the program waits"
    [[ -s $e2e_work/group ]] || sleep 0.5
    if [[ $how == close ]]; then
        tm kill-server
    else
        kill -"$how" "$(program_pid)"
        wait_exit 3 >/dev/null || fail "SIG$how did not end the program"
    fi
    expect_group_gone "$e2e_work/group" "$how"
done

echo "PASS"
