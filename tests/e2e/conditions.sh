#!/usr/bin/env bash
# The real binary in tmux: F9 sets 60 C and the results change; F3 saves the
# conditions, F4 loads them back to the same numbers, and --export of the
# saved file with --temperature 60 gives what the screen shows.
# Usage: bash conditions.sh <suntally binary> <examples folder>
set -euo pipefail

source "$(dirname "$0")/lib.sh"

e2e_begin "$@"
start "$bin" 80 25
cd "$e2e_work/run"

to_main_screen
useable() { screen | grep -o '[0-9.]* Useable Watts' | head -n 1 | cut -d' ' -f1; }

keys Escape
wait_for "Useable Watts" || fail "ESC gave no results"
own=$(useable)

keys F9
wait_for "CONDITIONS" || fail "F9 did not open the CONDITIONS dialog"
keys -l "60"
keys Escape
wait_gone "CONDITIONS" || fail "the dialog did not close"
for ((i = 0; i < 100; i++)); do [[ $(useable) != "$own" ]] && break; sleep 0.05; done
hot=$(useable)
[[ -n $hot && $hot != "$own" ]] || fail "60 C did not change the useable watts ($own)"

keys F3
wait_for "SAVE USER INPUT AS:" || fail "F3 did not open the save dialog"
keys -l "HOT"
keys Enter Enter
for ((i = 0; i < 100; i++)); do [[ -s HOT.USR ]] && break; sleep 0.05; done
grep -q '^"CONDITIONS",3,1000,0,60,' HOT.USR || fail "HOT.USR holds no conditions line: $(cat HOT.USR)"

keys F4
wait_for "SELECT USER FILE" || fail "F4 did not open the chooser"
keys -l "HOT.USR"
keys Enter
wait_gone "SELECT USER FILE" || fail "the chooser did not close"
sleep 0.5
[[ $(useable) == "$hot" ]] || fail "loaded back: $(useable) useable watts, not $hot"

"$bin" --export HOT.USR >"$e2e_work/saved.txt" || fail "--export HOT.USR failed"
"$bin" --export DEFAULT.USR --temperature 60 >"$e2e_work/line.txt" || fail "--temperature 60 failed"
cmp -s "$e2e_work/saved.txt" "$e2e_work/line.txt" || fail "HOT.USR and --temperature 60 differ"
grep -q "translated to:" "$e2e_work/line.txt" || fail "the MODULE line does not say the curve was translated"
grep -qF "$hot" "$e2e_work/line.txt" || fail "--temperature 60 does not give $hot useable watts"
echo "conditions: ok"
