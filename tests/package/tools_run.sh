#!/usr/bin/env bash
# tools/run starts the program in a scratch copy of the examples, so a file
# saved with F3 lands there and never in the source tree.
# Usage: bash tools_run.sh <source folder> <build folder>
set -euo pipefail
source_dir=$(realpath "$1")
build_dir=$(realpath "$2")
source "$source_dir/tests/e2e/lib.sh"

state=$e2e_work/state
saved=E2ERUN.USR
[[ ! -e $source_dir/examples/$saved ]] || fail "$saved is already in the source tree"
mkdir -p "$e2e_work/run"
start "$source_dir/tools/run" 80 25 "XDG_STATE_HOME='$state'" "SUNTALLY_BUILD_DIR='$build_dir'"

wait_for "INTRODUCTION TO SUNTALLY" 60 || fail "no introduction"
run_dir=$state/suntally/run
[[ $(readlink "/proc/$(program_pid)/cwd") == "$run_dir" ]] ||
    fail "the program runs in $(readlink "/proc/$(program_pid)/cwd"), not in $run_dir"
for f in "$source_dir"/examples/*; do
    cmp -s "$f" "$run_dir/$(basename "$f")" || fail "$(basename "$f") was not copied"
done

keys Enter
wait_for "F1  calls this help screen" || fail "no help page"
keys Enter
wait_for "DESCRIBE SYSTEM" || fail "main screen not shown"
keys F3
wait_for "SAVE USER INPUT AS:" || fail "save dialog not shown"
keys -l "e2erun"
keys Enter Enter
for ((i = 0; i < 100; i++)); do
    [[ -f $run_dir/$saved ]] && break
    sleep 0.1
done
if [[ -e $source_dir/examples/$saved ]]; then
    rm -f "$source_dir/examples/$saved"
    fail "F3 wrote into the source tree"
fi
[[ -f $run_dir/$saved ]] || fail "$saved was not written to $run_dir ($(ls "$run_dir"))"
keys C-x
[[ $(wait_exit) == 0 ]] || fail "the program did not end on Ctrl+X"
echo PASS
