#!/usr/bin/env bash
# The real binary in tmux: calculate the example system, export it to disk
# with F7, and read the written file back as a comma-separated table.
# Usage: bash export.sh <suntally binary> <examples folder>
set -euo pipefail

source "$(dirname "$0")/lib.sh"

e2e_begin "$@"
start "$bin" 80 25
cd "$e2e_work/run"

to_main_screen

# ESC calculates; F7 does nothing until results exist, so try again a few times.
exported=no
for attempt in 1 2 3 4 5; do
    keys Escape
    sleep 1
    keys F7
    if wait_for "Print to..." 3; then exported=yes; break; fi
done
[[ $exported == yes ]] || fail "F7 did not open the export box"

keys Tab Enter  # disk
wait_for "CHOOSE A FILE NAME:" || fail "file name dialog not shown"
keys -l "e2eout"
keys Enter Enter  # to the ok button, then ok

for ((i = 0; i < 100; i++)); do
    [[ -f E2EOUT.TXT ]] && break
    sleep 0.1
done
[[ -f E2EOUT.TXT ]] || fail "E2EOUT.TXT was not written ($(ls))"
sleep 0.5

python3 - E2EOUT.TXT COPPER.WIR <<'PY' || fail "exported file is not the expected table"
import csv
import sys

with open(sys.argv[1], newline="", encoding="latin-1") as f:
    raw = f.read()
assert raw.endswith("\r\n"), "lines must end with CR LF"
assert "\n" not in raw.replace("\r\n", ""), "a bare line feed"
rows = list(csv.reader(raw.splitlines()))
assert len(rows) > 6, f"only {len(rows)} rows"
header, gauges = rows[:6], rows[6:]
assert header[0][0] == "MODULE:" and len(header[0]) == 6, header[0]
assert header[1][0] == "WIRE:" and len(header[1]) == 6, header[1]
assert header[2][0] == "SYSTEM" and len(header[2]) == 4, header[2]
assert header[4] == [" "], header[4]
assert header[5][0] == "Wire Gauge" and len(header[5]) == 10, header[5]

# The wire table's gauges, in file order: the rows of four items.
with open(sys.argv[2], encoding="latin-1") as f:
    table = [line.split(",")[0].strip() for line in f.read().splitlines() if line.count(",") == 3]
assert len(gauges) <= len(table), f"{len(gauges)} gauge rows for {len(table)} gauges"
for k, row in enumerate(gauges):
    assert len(row) == 10, row
    assert row[0].strip() == table[k], f"row {k}: {row[0]!r} is not {table[k]!r}"
    for item in row[1:]:
        float(item)
print(f"{len(gauges)} gauge rows")
PY

# The same system without a terminal gives the same bytes.
env -u TERM "$bin" --export DEFAULT.USR </dev/null >batch.txt || fail "--export failed"
cmp E2EOUT.TXT batch.txt || fail "--export differs from the file F7 wrote"

keys C-x
echo "PASS"
