#!/usr/bin/env bash
# In GNU screen a bare ESC reaches the program without another key after
# it (with mouse reports on, screen holds a lone ESC), and the program ends
# with the terminal given back.
# Usage: bash gnu_screen.sh <suntally binary> <examples folder>
set -uo pipefail
source "$(dirname "$0")/lib.sh"
command -v screen >/dev/null || { echo "SKIP: GNU screen is not installed"; exit 77; }
bin=$(realpath "$1")
prepare "$(realpath "$2")"

# screen in the tmux pane, with no screenrc of the user's and a socket
# folder of the test's own; the program in screen's only window.
mkdir -m 700 "$e2e_work/screen-sockets"
session=suntally-e2e-$$
tm -f /dev/null new-session -d -s "$e2e_session" -x 80 -y 25 \
    "cd '$e2e_work/run' && env -u TMUX SCREENDIR='$e2e_work/screen-sockets' LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=xterm-256color screen -c /dev/null -S $session bash -c 'echo \$\$ > \"$e2e_work/pid\"; exec \"$bin\"; '; echo done > '$e2e_work/status'; sleep 600"
for ((i = 0; i < 200; i++)); do
    [[ -s $e2e_work/pid ]] && break
    sleep 0.05
done
[[ -s $e2e_work/pid ]] || fail "the program did not start in screen"
trap 'SCREENDIR="$e2e_work/screen-sockets" screen -S "$session" -X quit >/dev/null 2>&1; e2e_cleanup' EXIT

wait_for "INTRODUCTION TO SUNTALLY" || fail "no introduction in screen"
keys Enter
wait_for "F1  calls this help screen" || fail "no help page"
keys Enter
wait_for "DESCRIBE SYSTEM" || fail "no main screen"
keys Escape
wait_for "Useable Watts" 5 || fail "ESC did not answer in GNU screen"

keys F10
wait_for "THANK YOU FOR TRYING SUNTALLY" || fail "F10 did not show the closing screen"
keys Enter
wait_for "ESC to end the program" || fail "no topic page"
keys Escape
wait_exit 10 >/dev/null || fail "the program and screen did not end after ESC"
[[ $(flag alternate_on) == 0 ]] || fail "still in the alternate screen"
[[ $(flag mouse_any_flag) == 0 && $(flag mouse_sgr_flag) == 0 ]] || fail "mouse reports still on"
echo PASS
