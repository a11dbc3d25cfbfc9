#!/usr/bin/env bash
# The real binary in tmux: F11 on the example system asks for the weather
# file and the array, then shows the energy year of every gauge; Right steps
# the displayed gauge and ENTER takes it back to the results window. The
# same year without a terminal: --energy gives the kWh the view shows.
# Usage: bash energy_view.sh <suntally binary> <examples folder>
set -euo pipefail

source "$(dirname "$0")/lib.sh"

e2e_begin "$@"
start "$bin" 80 25
cd "$e2e_work/run"
to_main_screen
for attempt in 1 2 3 4 5; do
    keys Escape
    sleep 1
    keys F11
    wait_for "WEATHER FILE" 3 && break
done
wait_for "WEATHER FILE" 1 || fail "F11 did not offer the weather file"
keys -l "703165TY.CSV"
keys Enter
wait_for "degrees tilt" || fail "no array dialog after the weather file"
keys -l "40"
keys Enter Enter Enter Enter
wait_for "kWh a month" || fail "the energy view did not open"
echo "energy view:"
screen
view_kwh=$(screen | grep -E '^│     8 ' | awk '{print $3}')
[[ -n "$view_kwh" ]] || fail "no line for gauge 8"
keys Right
wait_for "10: kWh a month" || fail "Right did not step to the next gauge"
keys Enter
wait_gone "ENERGY YEAR" || fail "ENTER did not leave the view"
wait_for "  10 Displayed Gauge" || fail "the results window does not show the gauge taken"

batch_kwh=$("$bin" --energy DEFAULT.USR --weather 703165TY.CSV --tilt 40 --azimuth 180 |
    awk -F, '$1 == "\"   8\"" {printf "%.2f", $2}')
# The view rounds the float to two decimals, the file gives it whole: a
# half-way figure may round either way.
awk -v a="$batch_kwh" -v b="$view_kwh" 'BEGIN { d = a - b; exit !(d <= 0.0101 && d >= -0.0101) }' ||
    fail "--energy gives $batch_kwh kWh for gauge 8, the view $view_kwh"
set +e
"$bin" --energy DEFAULT.USR --weather ADVANCED.DOC --tilt 40 --azimuth 180 >/dev/null 2>"$e2e_work/err"
status=$?
set -e
[[ $status == 2 ]] || fail "a refused weather file gave status $status"
grep -q "ADVANCED.DOC: line 1" "$e2e_work/err" || fail "the refusal names no file and line: $(cat "$e2e_work/err")"
exit 0
