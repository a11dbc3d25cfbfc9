#!/usr/bin/env bash
# The terminal path of a whole run: alternate screen and mouse reports on,
# the introduction's single-line frame in bright white on blue, ENTER, ESC,
# F-keys and a mouse click arriving, and F10, ENTER, ESC ending with exit
# code 0 and the shell's screen back.
# Usage: bash terminal.sh <suntally binary> <examples folder>
set -uo pipefail
source "$(dirname "$0")/lib.sh"
bin=$(realpath "$1")
prepare "$(realpath "$2")"
start "$bin"

wait_for "INTRODUCTION TO SUNTALLY" || fail "no introduction"
wait_for "SUNTALLY simulates the interaction" || fail "no introduction text"
[[ $(flag alternate_on) == 1 ]] || fail "not in the alternate screen"
[[ $(flag mouse_standard_flag) == 1 && $(flag mouse_sgr_flag) == 1 ]] || fail "mouse reports not asked for"

# Frame style 1 over the whole screen: code page 437 lines as U+2500 box drawing.
first=$(row 1) last=$(row 25) side=$(row 12)
[[ $first == "┌"*"INTRODUCTION TO SUNTALLY"*"┐" ]] || fail "top border: $first"
[[ $first == "┌─"* ]] || fail "top border has no line: $first"
[[ $last == "└"*"┘" && $last == *"─"* ]] || fail "bottom border: $last"
[[ $side == "│"*"│" ]] || fail "side borders: $side"
[[ ${#first} == 80 ]] || fail "top border is ${#first} columns wide"

# Colour 31: white (palette 63, FFFFFF) on blue (palette 1, 0000AA), the
# nearest of the 256 colours 231 and 19.
top=$(screen_colours | head -1)
[[ $top == *"38;5;231"* ]] || fail "frame foreground is not bright white: $(printf %q "$top" | head -c 200)"
[[ $top == *"48;5;19"* ]] || fail "frame background is not blue: $(printf %q "$top" | head -c 200)"

# ENTER on both pages leads to the main screen.
keys Enter
wait_for "F1  calls this help screen" || fail "ENTER did not lead to the help page"
keys Enter
wait_for "DESCRIBE SYSTEM" || fail "no main screen after ENTER ENTER"
wait_for "F2:Change Gauge  F3:Save User" || fail "no function-key line"
[[ $(row 2) == *"═"* ]] || fail "main windows have no double lines: $(row 2)"

# ESC (a bare ESC, reported after the short delay) calculates.
keys Escape
wait_for "Useable Watts" 10 || fail "ESC did not show results"
wait_for "Displayed Gauge" || fail "no displayed gauge"

# An F-key: F1 shows the help page alone, ENTER leaves it again.
keys F1
wait_for "F1  calls this help screen" || fail "F1 did not show the help page"
screen | grep -qF "SUNTALLY simulates" && fail "F1 showed the introduction again"
keys Enter
wait_gone "F1  calls this help screen" || fail "help page did not close"
wait_for "Useable Watts" || fail "the screen under the help page did not come back"

# A left click (SGR report, as the terminal sends it) on the help label,
# row 1, column 40.
keys -l $'\e[<0;40;1M'
keys -l $'\e[<0;40;1m'
wait_for "F1  calls this help screen" || fail "click on the help label did not show the help page"
keys Enter
wait_gone "F1  calls this help screen" || fail "help page did not close after the click"

# The older X10 report form works too: ESC [ M, then button, column and
# row each plus 32 (column 40 -> 72 'H', row 1 -> 33 '!').
keys -H 1b 5b 4d 20 48 21
wait_for "F1  calls this help screen" || fail "X10 click did not show the help page"
keys Enter
wait_gone "F1  calls this help screen" || fail "help page did not close after the X10 click"

# F10, ENTER on the topic, ESC on its page: the end.
keys F10
wait_for "THANK YOU FOR TRYING SUNTALLY" || fail "F10 did not show the closing screen"
keys Enter
wait_for "ESC to end the program" || fail "ENTER did not show the topic page"
keys Escape
status=$(wait_exit 10) || fail "the program did not end after ESC"
[[ $status == 0 ]] || fail "exit code $status"
expect_restored
echo PASS
