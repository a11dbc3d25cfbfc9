#!/usr/bin/env bash
# The picture of the system in the real binary: --picture of each example is
# well-formed XML whose figures are those --export gives for the displayed
# gauge and whose drops and watts add up, and it renders to PNG (kept next
# to the binary: picture-DEFAULT.png, picture-MPT.png). In tmux, F12 shows
# the view, Right steps the gauge, F7 writes what --picture writes, and the
# view is drawn on eight colours, in monochrome and under LANG=C.
# Usage: bash picture_view.sh <suntally binary> <examples folder>
set -euo pipefail

source "$(dirname "$0")/lib.sh"
command -v python3 >/dev/null || { echo "python3 is missing"; exit 77; }

e2e_begin "$@"
cd "$e2e_work/run"

for user in DEFAULT.USR MPT.USR; do
    stem=${user%.USR}
    timeout 10 "$bin" --picture "$user" >"$stem.svg" 2>"$stem.err" || fail "--picture $user: $(cat "$stem.err")"
    timeout 10 "$bin" --export "$user" >"$stem.txt" 2>/dev/null || fail "--export $user failed"
    python3 - "$stem.svg" "$stem.txt" <<'PY' || fail "--picture $user: the SVG does not hold the results"
import csv, re, sys, xml.dom.minidom
doc = xml.dom.minidom.parse(sys.argv[1])  # raises on XML that is not well-formed
texts = ["".join(n.data for n in t.childNodes if n.nodeType == n.TEXT_NODE) for t in doc.getElementsByTagName("text")]
def figure(pattern):
    for text in texts:
        found = re.fullmatch(pattern, text)
        if found:
            return [float(g) for g in found.groups()]
    raise AssertionError("no text like " + pattern)
# The displayed gauge's label stands in the text after its name.
shown = texts[texts.index("Displayed gauge") + 1].split()[0]
rows = {r[0].strip(): r for r in csv.reader(open(sys.argv[2], encoding="latin-1")) if len(r) == 10}
row = rows[shown]
# Cut to two decimals as the results window cuts.
cut = lambda value: int(float(value) * 100) / 100
array, delivered, drops = figure(r"([\d.]+) V at the array = ([\d.]+) V (?:battery|into the MPT) \+ ([\d.]+) V drops")
watts, useable, losses = figure(r"([\d.]+) W at the array = ([\d.]+) W useable \+ ([\d.]+) W losses")
assert abs(useable - cut(row[4])) < 0.006, (useable, row[4])
assert abs(watts - cut(row[5])) < 0.006, (watts, row[5])
assert abs(drops - cut(row[9])) < 0.006, (drops, row[9])
assert abs(array - (delivered + drops)) <= 0.011, (array, delivered, drops)
assert abs(watts - (useable + losses)) <= 0.011, (watts, useable, losses)
PY
    if command -v rsvg-convert >/dev/null; then
        keep=$(dirname "$bin")/picture-$stem.png
        rsvg-convert "$stem.svg" -o "$keep" || fail "rsvg-convert failed on $stem.svg"
        echo "picture of $user: $keep"
    fi
done

# to_picture: past the introduction, calculate, then F12 (which does nothing
# until the results exist, so it is tried again).
to_picture() {
    to_main_screen
    local attempt
    for attempt in 1 2 3 4 5; do
        keys Escape
        sleep 1
        keys F12
        wait_for "SYSTEM PICTURE" 3 && return 0
    done
    fail "F12 did not open the picture"
}

start "$bin" 80 25
to_picture
wait_for "Displayed gauge    8 AWG" || fail "the picture does not show the displayed gauge"
echo "picture view:"
screen
keys Right
wait_for "Displayed gauge   10 AWG" || fail "Right did not step to the next gauge"
keys F7
wait_for "CHOOSE A FILE NAME:" || fail "F7 in the view did not ask for a name"
keys -l "e2epic"
keys Enter Enter
wait_file E2EPIC.SVG || fail "E2EPIC.SVG was not written ($(ls))"
sleep 0.3
timeout 10 "$bin" --picture DEFAULT.USR --gauge 10 >ten.svg
cmp -s E2EPIC.SVG ten.svg || fail "F7 did not write what --picture --gauge 10 writes"
wait_for "F7 save as SVG" || fail "the view did not come back after the dialog"
keys Enter
wait_gone "SYSTEM PICTURE" || fail "ENTER did not leave the view"
wait_for "  10 Displayed Gauge" || fail "the results window does not show the gauge taken"

# Eight colours, monochrome and LANG=C: the circuit and its figures are drawn.
for envs in "TERM=xterm" "NO_COLOR=1" "LANG=C LC_ALL=C"; do
    fresh_server
    rm -f "$e2e_work/pid" "$e2e_work/status"
    # shellcheck disable=SC2086
    start "$bin" 80 25 $envs
    to_picture
    wait_for "Displayed gauge    8 AWG" || fail "no picture with $envs"
    screen | grep -qF "12.00 V battery + 2.63 V drops" || fail "no balance with $envs"
    screen | grep -qF "(V) 14.63 V" || fail "no array meter with $envs"
    echo "picture view with $envs:"
    screen
done
exit 0
