#!/usr/bin/env bash
# The real binary in tmux: letters beyond ASCII typed into the save dialog
# give a file named in UTF-8, and the user-file chooser lists it with the
# same letters.
# Usage: bash names.sh <suntally binary> <examples folder>
set -euo pipefail

source "$(dirname "$0")/lib.sh"

e2e_begin "$@"
start "$bin" 80 25
cd "$e2e_work/run"

to_main_screen

keys F3
wait_for "SAVE USER INPUT AS:" || fail "save dialog not shown"
wait_for "Saved in the folder:" || fail "the save dialog does not say where the file goes"
keys -l "äöü"
keys Enter Enter  # to the ok button, then ok

name=$'\xc3\xa4\xc3\xb6\xc3\xbc.USR'
for ((i = 0; i < 100; i++)); do
    [[ -f $name ]] && break
    sleep 0.1
done
[[ -f $name ]] || fail "no file named in UTF-8 ($(ls | od -c | head -5))"

keys F4
wait_for "SELECT USER FILE" || fail "user-file chooser not shown"
wait_for "äöü.usr" || fail "the chooser does not list the name with its letters"
