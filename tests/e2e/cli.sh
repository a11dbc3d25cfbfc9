#!/usr/bin/env bash
# The command line: --help and --version answer and exit 0, anything else
# is refused with one usage line on stderr and exit code 2.
# Usage: bash cli.sh <suntally binary> <examples folder>
set -uo pipefail
bin=$1
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

timeout 10 "$bin" --help >"$out" 2>"$err"
[[ $? == 0 ]] || fail "--help: exit code not 0"
grep -q "^Usage: suntally" "$out" || fail "--help: no usage text"
[[ ! -s $err ]] || fail "--help wrote to stderr"

timeout 10 "$bin" --version >"$out" 2>"$err"
[[ $? == 0 ]] || fail "--version: exit code not 0"
grep -Eq "^suntally [0-9]+\.[0-9]+\.[0-9]+$" "$out" || fail "--version: $(cat "$out")"

for args in "-x" "--helpme" "file.usr" "--help --version"; do
    # shellcheck disable=SC2086
    timeout 10 "$bin" $args </dev/null >"$out" 2>"$err"
    status=$?
    [[ $status == 2 ]] || fail "'$args': exit code $status, not 2"
    [[ ! -s $out ]] || fail "'$args' wrote to stdout"
    [[ $(wc -l <"$err") == 1 ]] || fail "'$args': usage is not one line"
    grep -q "^usage: suntally" "$err" || fail "'$args': $(cat "$err")"
done
echo PASS
