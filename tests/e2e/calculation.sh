#!/usr/bin/env bash
# The real binary in tmux: calculate the example system, see the results,
# the field help and the detail, pick another gauge with F2, and put the
# tracker in with F5.
# Usage: bash calculation.sh <suntally binary> <examples folder>
set -euo pipefail

source "$(dirname "$0")/lib.sh"

e2e_begin "$@"
start "$bin" 80 25

# Keys typed before the program has the terminal in raw mode would arrive
# as line feeds, so wait for each page.
to_main_screen

# The gauge labels of the results window's first three rows.
label_of() { row "$1" | grep -oE "[^ ]+ $2" | head -1 | sed "s/ $2\$//"; }

keys Escape
wait_for "Useable Watts" || fail "ESC did not show results"
wait_for "Displayed Gauge" || fail "no displayed gauge line"
wait_for "Consider using the" || fail "the TIPS window does not show the help of field 1"
row 3 | grep -qF "Displayed Gauge" || fail "the displayed gauge is not on row 3"
row 4 | grep -qF "Optimum Gauge" || fail "the optimum gauge is not on row 4"
row 5 | grep -qF "Minimum Gauge" || fail "the minimum gauge is not on row 5"
row 6 | grep -qF "ELECTRICAL" || fail "no ELECTRICAL heading"
row 8 | grep -qF "Useable Watts" || fail "Useable Watts not on row 8"
row 16 | grep -qF "COST" || fail "no COST heading"
row 17 | grep -qF "per Useable Watt" || fail "no cost per useable watt on row 17"
row 23 | grep -qF "TOTAL \$" || fail "no total on row 23"

keys Escape
wait_for "DETAIL" || fail "the second ESC did not show the detail window"
wait_for "Modules alone:" || fail "detail window without its first line"
screen | grep -qF "MODULE" || fail "detail window without the MODULE heading"
screen | grep -qF "lbs per cmf" || fail "detail window without the wire weight"

# F2 opens the selector on the optimum; Down and ENTER take the next gauge,
# no thinner than the minimum gauge.
optimum=$(label_of 4 "Optimum Gauge")
minimum=$(label_of 5 "Minimum Gauge")
mapfile -t gauges < <(python3 - "$e2e_work/run/COPPER.WIR" <<'PY'
import sys
items = []
for line in filter(None, open(sys.argv[1], encoding="latin-1").read().splitlines()):
    items += [item.strip() for item in line.split(",")]
for k in range(6, len(items) - 3, 4):
    print(items[k].strip('"'))
PY
)
index_of() {
    local k
    for k in "${!gauges[@]}"; do [[ ${gauges[$k]} == "$1" ]] && { echo "$k"; return; }; done
    echo -1
}
opt=$(index_of "$optimum")
min=$(index_of "$minimum")
((opt >= 0 && min >= 0)) || fail "gauges '$optimum' / '$minimum' are not in COPPER.WIR"
next=$((opt + 1 < ${#gauges[@]} ? opt + 1 : opt))
((next > min)) && next=$min
keys F2
wait_for "CHANGE GAUGE" || fail "F2 did not open the gauge selector"
keys Down Enter
wait_gone "CHANGE GAUGE" || fail "the gauge selector stayed open"
for ((i = 0; i < 100; i++)); do
    [[ $(label_of 3 "Displayed Gauge") == "${gauges[$next]}" ]] && break
    sleep 0.05
done
[[ $(label_of 3 "Displayed Gauge") == "${gauges[$next]}" ]] ||
    fail "displayed gauge '$(label_of 3 "Displayed Gauge")', expected '${gauges[$next]}'"
row 8 | grep -qF "Useable Watts" || fail "no results after the gauge change"

keys F5
wait_for "MPT OPTIONS" || fail "F5 did not open the MPT options"
wait_for "MPT in system" || fail "no check box"
keys y
sleep 0.2
screen | grep -qF "YES" || fail "y did not show YES"
keys Escape
wait_for "Maximum Power Tracker" || fail "field 1 does not show the tracker"
row 3 | grep -qF "Maximum Power Tracker" || fail "the tracker is not in field 1"
wait_for "Results are displayed" || fail "the TIPS window does not describe the tracker"
row 8 | grep -qF "Useable Watts" || fail "no results with the tracker"

keys C-x
[[ $(wait_exit 10) == 0 ]] || fail "Ctrl+X did not end the program cleanly"
echo "PASS"
