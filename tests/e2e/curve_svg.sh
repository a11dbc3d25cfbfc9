#!/usr/bin/env bash
# --curve: the SVG of each example is well-formed XML, its gauges' dots sit
# where the exported results put them on the picture's own axes (the module's
# volts and amps times the series modules and the parallel strings), --gauge
# picks the displayed dot, and it renders to an 800 x 500 PNG (kept next to
# the binary: curve-DEFAULT.png).
# Usage: bash curve_svg.sh <suntally binary> <examples folder>
set -uo pipefail
bin=$(realpath "$1")
examples=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v python3 >/dev/null || { echo "python3 is missing"; exit 77; }
command -v rsvg-convert >/dev/null || { echo "rsvg-convert is missing (librsvg2-bin)"; exit 77; }
cp "$examples"/* "$work"/
cd "$work" || exit 1

check() {  # user file, then --gauge LABEL or nothing
    local user=$1 stem
    shift
    stem=${user%.USR}$(printf '%s' "${2:-}" | tr -d ' /')
    timeout 10 "$bin" --curve "$user" "$@" >"$stem.svg" 2>"$stem.err" || fail "$user $*: exit $? $(cat "$stem.err")"
    [[ ! -s $stem.err ]] || fail "$user $*: wrote to stderr: $(cat "$stem.err")"
    timeout 10 "$bin" --export "$user" "$@" >"$stem.txt" 2>/dev/null || fail "$user: --export failed"
    python3 - "$stem.svg" "$stem.txt" "${2:-}" <<'PY' || fail "$user $*: the SVG does not match"
import csv, sys, xml.dom.minidom
svg, txt, picked = sys.argv[1], sys.argv[2], sys.argv[3].strip()
doc = xml.dom.minidom.parse(svg)  # raises on XML that is not well-formed
root = doc.documentElement
assert root.tagName == "svg" and root.getAttribute("width") == "800", root.toxml()[:100]

def texts(cls):
    return [e for e in doc.getElementsByTagName("text") if e.getAttribute("class") == cls]

def scale(ticks, values, coordinate):
    # The picture's own axis: its first and last tick and their values.
    first, last = ticks[0], ticks[-1]
    p0, p1 = float(first.getAttribute(coordinate)), float(last.getAttribute(coordinate))
    v0, v1 = float(values[0].firstChild.data), float(values[-1].firstChild.data)
    return lambda v: p0 + (v - v0) / (v1 - v0) * (p1 - p0)

lines = doc.getElementsByTagName("line")
x = scale([l for l in lines if l.getAttribute("class") == "volts-tick"], texts("volts-value"), "x1")
y = scale([l for l in lines if l.getAttribute("class") == "amps-tick"], texts("amps-value"), "y1")

# The export's volts and amps are one module's: the array's take the series
# modules and the parallel strings.
rows, series, parallel = {}, None, None
for row in csv.reader(open(txt, encoding="latin-1")):
    if row and row[0] == "SYSTEM":
        series, parallel = float(row[2].split()[-1]), float(row[3].split()[-1])
    if len(row) == 10 and row[0] != "Wire Gauge":
        # A table in square millimetres names its sizes with their unit.
        rows[row[0].strip().removesuffix(" mm2")] = (float(row[6]) * series, float(row[7]) * parallel)
tracker = "MPT" in open(svg, encoding="utf-8").read().split("</text>")[1]
dots = [g for g in doc.getElementsByTagName("g") if g.getAttribute("class").split()[:1] == ["gauge"]]
assert dots, "no dots"
if not tracker:
    assert len(dots) == len(rows), (len(dots), len(rows))
displayed = []
for g in dots:
    circle = g.getElementsByTagName("circle")[0]
    label = circle.getElementsByTagName("title")[0].firstChild.data
    volts, amps = rows[label]
    # Two decimals of a pixel, and the export's seven digits.
    for got, want in ((float(circle.getAttribute("cx")), x(volts)), (float(circle.getAttribute("cy")), y(amps))):
        assert abs(got - want) <= 0.0051, (label, got, want)
    if "displayed" in g.getAttribute("class").split():
        displayed.append(label)
assert len(displayed) == 1, displayed
if picked:
    assert displayed == [picked], (displayed, picked)
PY
    rsvg-convert "$stem.svg" -o "$stem.png" || fail "$user $*: rsvg-convert failed"
    python3 - "$stem.png" <<'PY' || fail "$user $*: not an 800 x 500 PNG"
import struct, sys
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n" and data[12:16] == b"IHDR", data[:16]
assert struct.unpack(">II", data[16:24]) == (800, 500), struct.unpack(">II", data[16:24])
PY
}

check DEFAULT.USR
check DEFAULT.USR --gauge " 10"
check DEFAULT.USR --gauge 4/0
check MPT.USR
check ALUMINUM.USR
check METRIC.USR
# Two in series on a 24 V battery, three strings.
sed 's/^0,90,12,1,5,80/0,90,24,2,3,80/' DEFAULT.USR >TWO.USR
check TWO.USR

# No results: exit 3 and nothing on standard output, as --export.
sed 's/^0,90,12,1,5,80/0,90,12,1,500,80/' DEFAULT.USR >HUGE.USR
timeout 10 "$bin" --curve HUGE.USR >huge.svg 2>/dev/null
[[ $? == 3 ]] || fail "no gauge large enough: exit status not 3"
[[ ! -s huge.svg ]] || fail "no results, but an SVG"

# A file missing and a gauge the table does not have: exit 2, as --export.
for args in "NONE.USR" "DEFAULT.USR --gauge 7/0"; do
    # shellcheck disable=SC2086
    timeout 10 "$bin" --curve $args >refused.svg 2>refused.err
    status=$?
    [[ $status == 2 ]] || fail "--curve $args: exit status $status, not 2"
    [[ ! -s refused.svg && -s refused.err ]] || fail "--curve $args: an SVG, or no message"
done

# The picture leaves in one write, not in the pieces of a buffered stream,
# to a pipe as to a file; a full disk is named.
if command -v strace >/dev/null; then
    for into in file pipe; do
        if [[ $into == file ]]; then
            strace -f -o writes.txt -e trace=write timeout 10 "$bin" --curve DEFAULT.USR >whole.svg
        else
            strace -f -o writes.txt -e trace=write timeout 10 "$bin" --curve DEFAULT.USR | cat >whole.svg
        fi
        size=$(stat -c %s whole.svg)
        mapfile -t writes < <(grep -E '^[0-9]+ +write\(1,' writes.txt)
        [[ ${#writes[@]} == 1 && ${writes[0]} == *"= $size" ]] ||
            fail "the SVG ($size bytes, to a $into) left in ${#writes[@]} writes: ${writes[*]##*=}"
    done
fi
if [[ -w /dev/full ]]; then
    timeout 10 "$bin" --curve DEFAULT.USR >/dev/full 2>full.err
    status=$?
    [[ $status != 0 ]] && grep -q "standard output: no space" full.err ||
        fail "a full disk: exit status $status, message $(cat full.err)"
fi

keep=$(dirname "$bin")/curve-DEFAULT.png
cp DEFAULT.png "$keep" && echo "curve picture: $keep"
echo "PASS"
