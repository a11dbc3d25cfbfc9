#!/usr/bin/env bash
# Module files from the command line: --list-modules prints the library's
# matching entries; --make-module writes a file from a library entry or
# from datasheet values that --export then calculates with; bad values and
# unknown modules exit 2 with a line that names them.
# Usage: bash module_files.sh <suntally binary> <examples folder>
set -uo pipefail
bin=$(realpath "$1")
examples=$(realpath "$2")
source "$(dirname "$0")/lib.sh"
out=$e2e_work/out
err=$e2e_work/err
prepare "$examples"
cd "$e2e_work/run"

# Data items as the export writes them: a name that holds a comma stays one
# item in a spreadsheet.
timeout 20 "$bin" --list-modules "ABLYTEK 6mn6a27" >"$out" 2>"$err"
[[ $? == 0 ]] || fail "--list-modules: exit code not 0: $(cat "$err")"
[[ $(cat "$out") == $'"Ablytek 6MN6A270",270.643,38.63,9.34,60,"Mono-c-Si"\r\n"Ablytek 6MN6A275",275.191,38.97,9.42,60,"Mono-c-Si"\r' ]] ||
    fail "--list-modules: $(cat -A "$out")"
mkdir -p own
printf 'Name,Manufacturer,Technology,STC,N_s,I_sc_ref,V_oc_ref,I_mp_ref,V_mp_ref,alpha_sc,beta_oc,T_NOCT,a_ref,I_L_ref,I_o_ref,R_s,R_sh_ref,Adjust\nu\nn\n"Own, Ltd M1",Own,CIGS,100,36,6,22,5.5,18,0.003,-0.08,45,1.4,6.01,1E-9,0.3,200,5\n' >own/modules.csv
# A relative SUNTALLY_DATA is taken from the current folder.
SUNTALLY_DATA=own timeout 20 "$bin" --list-modules "own" >"$out" 2>"$err"
[[ $? == 0 ]] || fail "--list-modules of a quoted name: $(cat "$err")"
[[ $(cat "$out") == $'"Own, Ltd M1",100,22,6,36,"CIGS"\r' ]] || fail "--list-modules of a quoted name: $(cat -A "$out")"
timeout 20 "$bin" --list-modules "no such module" >"$out" 2>"$err"
status=$?
[[ $status == 3 && ! -s $out && $(cat "$err") == "suntally: no module of the library matches 'no such module'" ]] ||
    fail "--list-modules of nothing: $status $(cat "$out" "$err")"

# A library module and a datasheet module, each with the example system.
while IFS='|' read -r name args; do
    eval "timeout 20 \"\$bin\" --make-module \"\$name\" $args" >"$out" 2>"$err"
    [[ $? == 0 ]] || fail "--make-module $name: $(cat "$err")"
    [[ ! -s $out && ! -s $err ]] || fail "--make-module $name wrote: $(cat "$out" "$err")"
    [[ $(wc -l <"$name") -le 206 ]] || fail "$name holds more than 201 pairs and the header"
    sed "s/PV36.MOD/$name/" DEFAULT.USR >"${name%.MOD}.USR"
    timeout 20 "$bin" --export "${name%.MOD}.USR" >"$out" 2>"$err"
    [[ $? == 0 ]] || fail "--export with $name: $(cat "$err")"
done <<'CASES'
LIB.MOD|--library "ablytek 6mn6a270" --price 150
WORDS.MOD|--library "first solar fs-4115-3"
SHEET.MOD|--voc 21.6 --isc 3.45 --vmp 17.4 --imp 3.15 --cells 36 --beta -0.36 --title "A sheet, its title"
GAMMA.MOD|--voc 21.6 --isc 3.45 --vmp 17.4 --imp 3.15 --cells 36 --beta -0.36 --gamma -0.45
CASES
head -n 2 LIB.MOD | tr -d '\r' | paste -sd '|' | grep -qx '"Ablytek 6MN6A270"|150' || fail "LIB.MOD: $(head -n 2 LIB.MOD)"

# arguments | what stderr's first line says
while IFS='|' read -r args says; do
    # shellcheck disable=SC2086
    timeout 20 "$bin" $args </dev/null >"$out" 2>"$err"
    status=$?
    [[ $status == 2 ]] || fail "'$args': exit code $status, not 2"
    [[ $(head -n 1 "$err") == "suntally: $says" ]] || fail "'$args': $(head -n 1 "$err")"
    [[ ! -e BAD.MOD ]] || fail "'$args' wrote BAD.MOD"
done <<'CASES'
--make-module BAD.MOD --library nothing|no module of the library is named 'nothing' (--list-modules TEXT lists them)
--make-module BAD.MOD --library fs-4115|no module of the library is named 'fs-4115', and 4 hold its words (--list-modules TEXT lists them; give one's name whole)
--make-module BAD.MOD --voc 22 --isc 3.5 --vmp 23 --imp 3.2 --cells 36|Vmp 23 V must be below Voc 22 V
--make-module BAD.MOD --voc 22 --isc 3.5 --vmp 17 --imp 3.6 --cells 36|Imp 3.6 A must be below Isc 3.5 A
--make-module BAD.MOD --voc 22 --isc 3.5 --vmp 17 --imp 3.2|--make-module needs --cells with the datasheet values
--make-module BAD.MOD --voc x --isc 3.5 --vmp 17 --imp 3.2 --cells 36|--voc needs a number, not 'x'
--make-module BAD.MOD --voc 22 --isc 3.5 --vmp 17 --imp 3.2 --cells 36 --gamma x|--gamma needs a number, not 'x'
--make-module BAD.MOD --voc 22 --isc 3.5 --vmp 17 --imp 3.2 --cells 36 --gamma 0.4|the coefficient of maximum power 0.4 %/C must be below 0 and not below -2 %/C: the power falls as cells warm
--make-module BAD.MOD --library x --voc 22|give --library or the datasheet values, not both
--make-module BAD.MOD --library x --technology cdte|--technology goes with datasheet values: the library's models hold with crystalline silicon's band gap, with which they were fitted
--make-module BAD.MOD --library x --technology si|--technology needs mono-si, multi-si, cdte, cigs or a-si, not 'si'
--list-modules a --price 3|--list-modules stands alone
CASES
echo PASS
