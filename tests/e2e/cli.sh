#!/usr/bin/env bash
# The command line: --help and --version answer and exit 0; anything else is
# refused with a line naming it, the usage line and exit code 2; without a
# terminal (or with TERM unset or dumb) the full-screen program refuses to
# start before it writes anything; --export and --report run without one.
# Usage: bash cli.sh <suntally binary> <examples folder>
set -uo pipefail
source "$(dirname "$0")/lib.sh"
out=$e2e_work/out
err=$e2e_work/err
e2e_begin "$@"
cd "$e2e_work/run"

timeout 10 "$bin" --help >"$out" 2>"$err"
[[ $? == 0 ]] || fail "--help: exit code not 0"
grep -q "^Usage: suntally" "$out" || fail "--help: no usage text"
grep -q -- "--export FILE.USR" "$out" || fail "--help does not name --export"
grep -q -- "--curve FILE.USR" "$out" || fail "--help does not name --curve"
[[ ! -s $err ]] || fail "--help wrote to stderr"

timeout 10 "$bin" --version >"$out" 2>"$err"
[[ $? == 0 ]] || fail "--version: exit code not 0"
grep -Eq "^suntally [0-9]+\.[0-9]+\.[0-9]+$" "$out" || fail "--version: $(cat "$out")"

# arguments | what the first line of stderr must say
while IFS='|' read -r args says; do
    # shellcheck disable=SC2086
    timeout 10 "$bin" $args </dev/null >"$out" 2>"$err"
    status=$?
    [[ $status == 2 ]] || fail "'$args': exit code $status, not 2"
    [[ ! -s $out ]] || fail "'$args' wrote to stdout"
    [[ $(wc -l <"$err") == 2 ]] || fail "'$args': not two lines: $(cat "$err")"
    [[ $(head -n 1 "$err") == "suntally: $says" ]] || fail "'$args': $(head -n 1 "$err")"
    tail -n 1 "$err" | grep -q "^usage: suntally" || fail "'$args': no usage line: $(cat "$err")"
done <<'CASES'
-x|unknown option '-x'
--helpme|unknown option '--helpme'
file.usr|unexpected argument 'file.usr'
--help --version|--help stands alone
--export|--export needs a user file
--gauge 10|--gauge needs --export, --report, --curve, --picture or --energy
CASES

# No terminal on standard input: one line, nothing on standard output (no
# set-up codes), exit 1.
refused_without_terminal() {
    local what=$1 status=$2
    [[ $status == 1 ]] || fail "$what: exit code $status, not 1"
    [[ ! -s $out ]] || fail "$what wrote to stdout: $(od -c "$out" | head -3)"
    [[ $(wc -l <"$err") == 1 ]] || fail "$what: not one line: $(cat "$err")"
    grep -q "^suntally: standard input is not a terminal: .*80 x 25" "$err" ||
        fail "$what: $(cat "$err")"
    grep -qF -- "--export, --report, --curve, --picture and --energy need none" "$err" ||
        fail "$what: not every option that runs without a terminal is named: $(cat "$err")"
}
TERM=xterm-256color timeout 10 "$bin" </dev/null >"$out" 2>"$err"
refused_without_terminal "</dev/null" $?
echo | TERM=xterm-256color timeout 10 "$bin" >"$out" 2>"$err"
refused_without_terminal "a pipe" $?

# TERM unset or dumb on a real terminal: the terminal stays untouched.
for env_args in "-u TERM" "TERM=dumb"; do
    fresh_server
    rm -f "$e2e_work/status" "$err"
    tm -f /dev/null new-session -d -s "$e2e_session" -x 80 -y 25 \
        "env $env_args '$bin' 2>'$err'; echo \$? > '$e2e_work/status'; sleep 600"
    status=$(wait_exit 10) || fail "$env_args: the program did not end"
    [[ $status == 1 ]] || fail "$env_args: exit code $status, not 1"
    [[ $(wc -l <"$err") == 1 ]] || fail "$env_args: not one line: $(cat "$err")"
    grep -q "^suntally: TERM.*TERM=xterm" "$err" || fail "$env_args: $(cat "$err")"
    [[ -z $(screen | tr -d ' \n') ]] || fail "$env_args: the program wrote to the terminal"
    [[ $(flag alternate_on) == 0 && $(flag cursor_flag) == 1 ]] || fail "$env_args: modes changed"
done

# --export and --report: no terminal, no TERM, results on stdout.
env -u TERM timeout 10 "$bin" --export DEFAULT.USR </dev/null >"$out" 2>"$err"
status=$?
[[ $status == 0 ]] || fail "--export: exit code $status: $(cat "$err")"
[[ ! -s $err ]] || fail "--export wrote to stderr: $(cat "$err")"
[[ $(head -c 9 "$out") == '"MODULE:"' ]] || fail "--export: $(head -n 1 "$out")"
[[ $(tail -c 2 "$out" | od -An -c | tr -d ' ') == '\r\n' ]] || fail "--export: no CR LF at the end"

env -u TERM timeout 10 "$bin" --report mpt.usr --gauge ' 4/0 ' </dev/null >"$out" 2>"$err"
status=$?
[[ $status == 0 ]] || fail "--report: exit code $status: $(cat "$err")"
grep -q "^Maximum Power Tracker Efficiency 90 %" "$out" || fail "--report: $(head -n 8 "$out")"

printf '0,90,0,1,5,80,300,150,.6,.01,"PV36.MOD","COPPER.WIR"\r\n' >ZERO.USR
# arguments | exit code | a line stderr must hold
while IFS='|' read -r args code says; do
    # shellcheck disable=SC2086
    env -u TERM timeout 10 "$bin" $args </dev/null >"$out" 2>"$err"
    status=$?
    [[ $status == "$code" ]] || fail "'$args': exit code $status, not $code: $(cat "$err")"
    [[ ! -s $out ]] || fail "'$args' wrote to stdout"
    grep -qF -- "$says" "$err" || fail "'$args': $(cat "$err")"
    # A message box's text as one line after the program's name.
    [[ $(wc -l <"$err") == 1 && $(head -c 10 "$err") == "suntally: " ]] ||
        fail "'$args': not one line after 'suntally: ': $(cat "$err")"
done <<'CASES'
--export NOPE.USR|2|NOPE.USR does not exist - Make sure all SUNTALLY files
--export DEFAULT.USR --gauge 7|2|suntally: no gauge "7" in COPPER.WIR; its gauges: 4/0, 3/0
--export ZERO.USR|3|Battery Voltage - Must Be Greater Than ZERO
CASES

# Standard output that cannot be written: status 4, and the reason.
for args in --help --version "--export DEFAULT.USR"; do
    # shellcheck disable=SC2086
    env -u TERM timeout 10 "$bin" $args </dev/null >/dev/full 2>"$err"
    status=$?
    [[ $status == 4 ]] || fail "'$args' >/dev/full: exit code $status, not 4"
    grep -q "^suntally: standard output: " "$err" || fail "'$args' >/dev/full: $(cat "$err")"
done
echo PASS
