#!/usr/bin/env bash
# Terminals without an alternate screen (vt100, the Linux console's entry):
# the end sequence leaves the screen cleared with the cursor at the top,
# not the closing page under the shell's prompt; the console's own
# Shift-TAB is Shift-TAB. A terminal of 80 x 24 at
# start shows the size notice broken between words. On an 8-colour
# terminal the file chooser's brown on grey is red on grey, which reads.
# Usage: bash plain_terminals.sh <suntally binary> <examples folder>
set -uo pipefail
source "$(dirname "$0")/lib.sh"
bin=$(realpath "$1")
prepare "$(realpath "$2")"

for term in vt100 linux; do
    fresh_server
    rm -f "$e2e_work/pid" "$e2e_work/status"
    start "$bin" 80 25 "TERM=$term"
    wait_for "INTRODUCTION TO SUNTALLY" || fail "$term: no introduction"
    keys Enter
    wait_for "F1  calls this help screen" || fail "$term: no help page"
    keys Enter
    wait_for "DESCRIBE SYSTEM" || fail "$term: no main screen"
    if [[ $term == linux ]]; then
        # The console's Shift-TAB, ESC TAB (kcbt), moves back a field; it
        # is not ESC (recalculate) and TAB.
        keys Tab
        wait_for "Enter the number of" || fail "linux: TAB did not reach field 2"
        keys -l $'\e\t'
        wait_for "HIGHEST VOLTAGE" || fail "linux: ESC TAB did not move back to field 1"
        screen | grep -qF "Useable Watts" && fail "linux: ESC TAB recalculated"
    fi
    keys F10
    wait_for "THANK YOU FOR TRYING SUNTALLY" || fail "$term: F10 did not show the closing screen"
    keys Enter
    wait_for "ESC to end the program" || fail "$term: no topic page"
    keys Escape
    status=$(wait_exit 10) || fail "$term: the program did not end"
    [[ $status == 0 ]] || fail "$term: exit code $status"
    [[ -z $(screen | tr -d ' \n') ]] || fail "$term: the screen was not cleared at the end"
    [[ $(flag cursor_x),$(flag cursor_y) == 0,0 ]] || fail "$term: cursor not at the top after the end"
done

fresh_server
rm -f "$e2e_work/pid" "$e2e_work/status"
start "$bin" 80 25 "TERM=xterm"
wait_for "INTRODUCTION TO SUNTALLY" || fail "xterm: no introduction"
keys Enter
wait_for "F1  calls this help screen" || fail "xterm: no help page"
keys Enter
wait_for "DESCRIBE SYSTEM" || fail "xterm: no main screen"
keys F4
wait_for "currently in use" || fail "xterm: F4 did not open the chooser"
line=$(screen_colours | sed -n 3p)
[[ $line == *$'\e[47m'*$'\e[31mDEFAULT.USR currently in use'* ]] ||
    fail "chooser text is not red on grey: $(printf %q "$line" | head -c 300)"
kill -TERM "$(program_pid)"
wait_exit 10 >/dev/null || fail "xterm: SIGTERM did not end the program"

# 80 x 24: the notice, its lines broken between words. tmux does not take
# the request for 25 rows, so the notice stays.
notice="SUNTALLY needs a terminal of at least 80 columns and 25 rows. Make the terminal window larger, or its font smaller, until this notice goes. Ctrl+X ends the program."
fresh_server
rm -f "$e2e_work/pid" "$e2e_work/status"
start "$bin" 80 24
wait_for "needs a terminal" || fail "80 x 24: no notice"
shown=$(screen | sed 's/ *$//' | grep -v '^$' | paste -sd ' ')
[[ $shown == "$notice" ]] || fail "80 x 24: the notice reads '$shown'"
keys C-x
status=$(wait_exit 10) || fail "Ctrl+X did not end the program at 80 x 24"
[[ $status == 0 ]] || fail "80 x 24: exit code $status"
expect_restored
echo PASS
