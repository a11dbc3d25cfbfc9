#!/usr/bin/env bash
# Terminal sizes: a larger terminal shows the screen centred and clicks
# land where the screen shows them; a smaller one shows the notice and
# waits, and Ctrl+X still ends the program; growing again redraws.
# Usage: bash resize.sh <suntally binary> <examples folder>
set -uo pipefail
source "$(dirname "$0")/lib.sh"
bin=$(realpath "$1")
prepare "$(realpath "$2")"
start "$bin" 100 31

wait_for "INTRODUCTION TO SUNTALLY" || fail "no introduction"
# Centred: 10 columns and 3 rows of margin.
top=$(row 4)
[[ $top == "          ┌"*"┐" ]] || fail "not centred: '$top'"
[[ -z $(row 3 | tr -d ' ') ]] || fail "row above the screen is not blank"
keys Enter
wait_for "F1  calls this help screen" || fail "no help page"
keys Enter
wait_for "DESCRIBE SYSTEM" || fail "no main screen"

# The help label at screen row 1, column 40 is terminal row 4, column 50.
keys -l $'\e[<0;50;4M'
wait_for "F1  calls this help screen" || fail "centred click missed the help label"
keys Enter
wait_gone "F1  calls this help screen" || fail "help page did not close"

tm resize-window -t "$e2e_session" -x 70 -y 20
wait_for "needs a terminal of at least 80 columns and 25 rows" || fail "no notice on a small terminal"
keys F1
sleep 0.3
screen | grep -qF "F1  calls this help screen" && fail "a key acted while the terminal was too small"

tm resize-window -t "$e2e_session" -x 80 -y 25
wait_for "DESCRIBE SYSTEM" || fail "growing again did not redraw the screen"
wait_gone "needs a terminal" || fail "notice stays after growing"
[[ $(row 25) == *"F10:Quit"* ]] || fail "function-key line not on the last row at 80 x 25"

tm resize-window -t "$e2e_session" -x 40 -y 10
wait_for "needs a terminal" || fail "no notice"
keys C-x
status=$(wait_exit 10) || fail "Ctrl+X did not end the program while too small"
[[ $status == 0 ]] || fail "Ctrl+X: exit code $status"
expect_restored
echo PASS
