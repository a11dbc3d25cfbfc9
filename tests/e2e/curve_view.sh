#!/usr/bin/env bash
# The real binary in tmux: F8 on the example system shows the curve view,
# the arrow keys move the displayed gauge, ENTER takes it back to the
# results window, F7 in the view writes an SVG file; on an eight-colour
# terminal the displayed dot keeps a background of its own, and under
# LANG=C the view is still drawn.
# Usage: bash curve_view.sh <suntally binary> <examples folder>
set -euo pipefail

source "$(dirname "$0")/lib.sh"
command -v python3 >/dev/null || { echo "python3 is missing"; exit 77; }

# to_view: past the introduction, calculate, then F8 (which does nothing
# until the results exist, so it is tried again).
to_view() {
    wait_for "INTRODUCTION TO SUNTALLY" || fail "no introduction"
    keys Enter
    wait_for "F1  calls this help screen" || fail "no help page"
    keys Enter
    wait_for "DESCRIBE SYSTEM" || fail "main screen not shown"
    local attempt
    for attempt in 1 2 3 4 5; do
        keys Escape
        sleep 1
        keys F8
        wait_for "ARRAY I-V CURVE" 3 && return 0
    done
    fail "F8 did not open the curve view"
}

e2e_begin "$@"
start "$bin" 80 25
cd "$e2e_work/run"
to_view
wait_for "8 Displayed Gauge" || fail "the view does not show the displayed gauge"
screen | grep -qF "F7 save as SVG" || fail "no key line"
echo "curve view:"
screen
keys Right
wait_for "  10 Displayed Gauge" || fail "Right did not step to the next gauge"
keys Enter
wait_gone "ARRAY I-V CURVE" || fail "ENTER did not leave the view"
wait_for "  10 Displayed Gauge" || fail "the results window does not show the gauge taken"

keys F8
wait_for "ARRAY I-V CURVE" || fail "F8 did not open the view again"
keys F7
wait_for "CHOOSE A FILE NAME:" || fail "F7 in the view did not ask for a name"
keys -l "e2ecurve"
keys Enter Enter
wait_file E2ECURVE.SVG || fail "E2ECURVE.SVG was not written ($(ls))"
sleep 0.3
python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' E2ECURVE.SVG ||
    fail "the SVG is not well-formed"
# The picture the view saved, as PNG next to the binary, to look at.
if command -v rsvg-convert >/dev/null; then
    keep=$(dirname "$bin")/curve-view.png
    rsvg-convert E2ECURVE.SVG -o "$keep" || fail "rsvg-convert failed on the view's SVG"
    echo "curve view picture: $keep"
fi
wait_for "F7 save as SVG" || fail "the view did not come back after the dialog"
keys Escape
wait_gone "ARRAY I-V CURVE" || fail "ESC did not leave the view"
wait_for "DESCRIBE SYSTEM" || fail "the main screen did not come back"

# Eight colours: the displayed gauge's dot (a small square) on a background.
fresh_server
rm -f "$e2e_work/pid" "$e2e_work/status"
start "$bin" 80 25 TERM=xterm
to_view
wait_for "8 Displayed Gauge" || fail "no view on eight colours"
screen_colours | grep -qE $'\e\\[[0-9;]*4[1-7]m[^\e]*■' ||
    screen_colours | grep -qE $'4[1-7]m■' || fail "the displayed dot has no background on eight colours"

# LANG=C: the platform's fallback characters; the texts stay.
fresh_server
rm -f "$e2e_work/pid" "$e2e_work/status"
start "$bin" 80 25 LANG=C LC_ALL=C
to_view
wait_for "8 Displayed Gauge" || fail "no view under LANG=C"
screen | grep -qF "Volts" || fail "no volts axis under LANG=C"
echo "curve view under LANG=C:"
screen
exit 0
