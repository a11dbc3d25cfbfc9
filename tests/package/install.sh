#!/usr/bin/env bash
# cmake --install puts the binary, the manual page, the examples and the
# documents where a Linux tool keeps them; the manual page and the
# technical document read well; the installed program starts on the
# installed examples and calculates them.
# Usage: bash install.sh <source folder> <build folder>
set -euo pipefail
source_dir=$(realpath "$1")
build_dir=$(realpath "$2")
source "$source_dir/tests/e2e/lib.sh"

prefix=$e2e_work/prefix
cmake --install "$build_dir" --prefix "$prefix" >/dev/null || fail "cmake --install failed"

data=$prefix/share/suntally/examples
docs=$prefix/share/doc/suntally
for f in bin/suntally share/man/man1/suntally.1; do
    [[ -f $prefix/$f ]] || fail "$f is not installed"
done
[[ -x $prefix/bin/suntally ]] || fail "the installed binary cannot be run"
# Every example file, ADVANCED.DOC among them, lands in the data folder
# as it is; the examples' README goes with the documents.
expected=$(cd "$source_dir/examples" && ls | grep -vx -e README.md)
[[ $(ls "$data") == "$expected" ]] || fail "installed examples: $(ls "$data" | tr '\n' ' ')"
for f in $expected; do
    cmp -s "$source_dir/examples/$f" "$data/$f" || fail "$f differs from examples/$f"
done
# The program's own data files stand right in share/suntally.
cmp -s "$source_dir/examples/ADVANCED.DOC" "$prefix/share/suntally/ADVANCED.DOC" ||
    fail "share/suntally/ADVANCED.DOC is not the one of examples/"
for f in modules.csv modules-licence.txt; do
    cmp -s "$source_dir/data/$f" "$prefix/share/suntally/$f" || fail "share/suntally/$f is not the one of data/"
done
# The installed program finds its library beside it, the environment's first.
[[ $(cd / && "$prefix/bin/suntally" --list-modules "ablytek 6mn6a270") == '"Ablytek 6MN6A270",'* ]] ||
    fail "the installed program does not list the library's modules"
mkdir -p "$e2e_work/own"
printf 'Name,Manufacturer,Technology,STC,N_s,I_sc_ref,V_oc_ref,I_mp_ref,V_mp_ref,alpha_sc,beta_oc,T_NOCT,a_ref,I_L_ref,I_o_ref,R_s,R_sh_ref,Adjust\nu\nn\nOwn M1,Own,CIGS,100,36,6,22,5.5,18,0.003,-0.08,45,1.4,6.01,1E-9,0.3,200,5\n' \
    >"$e2e_work/own/modules.csv"
[[ $(SUNTALLY_DATA=$e2e_work/own "$prefix/bin/suntally" --list-modules "") == $'"Own M1",100,22,6,36,"CIGS"\r' ]] ||
    fail "SUNTALLY_DATA does not name the library's folder"
for f in README.md ADVANCED.DOC examples/README.md; do
    [[ -s $docs/$f ]] || fail "share/doc/suntally/$f is not installed"
done

# The manual page: no warnings from man or groff, and the sections a user
# looks for.
page=$prefix/share/man/man1/suntally.1
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
[[ -z $warnings ]] || fail "man warns: $warnings"
warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
[[ -z $warnings ]] || fail "groff warns: $warnings"
rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null)
for heading in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS FILES "DOS NAMES" PRINTING \
    ENVIRONMENT "EXIT STATUS" EXAMPLES; do
    grep -qx "$heading" <<<"$rendered" || fail "the manual page has no $heading section"
done
version=$("$prefix/bin/suntally" --version)
grep -qF -- "$version" <<<"$rendered" || fail "the manual page is not that of $version"
# It sends the user to the folders of this prefix, not to those of another.
grep -qF -- "$data" "$page" || fail "the manual page does not name $data"
grep -qF -- "$docs/ADVANCED.DOC" "$page" || fail "the manual page does not name $docs/ADVANCED.DOC"
if grep -n -- '/usr/share/suntally\|/usr/share/doc' "$page" >&2; then
    fail "the manual page names folders of another prefix"
fi
for name in --export --report --curve --gauge SUNTALLY_LPT1 NO_COLOR ESCDELAY ADVANCED.DOC; do
    grep -qF -- "$name" <<<"$rendered" || fail "the manual page does not mention $name"
done

# The technical document in a pager: ASCII, no tabs, at most 78 columns.
LC_ALL=C grep -n $'[^ -~]' "$docs/ADVANCED.DOC" >&2 && fail "ADVANCED.DOC holds characters beyond printable ASCII"
long=$(awk 'length > 78 { print FNR }' "$docs/ADVANCED.DOC")
[[ -z $long ]] || fail "ADVANCED.DOC lines longer than 78 columns: $long"

# The installed program on a copy of the installed examples.
prepare "$data"
start "$prefix/bin/suntally" 80 25
to_main_screen
keys Escape
wait_for "Optimum Gauge" || fail "no results for the installed examples"
keys C-x
[[ $(wait_exit) == 0 ]] || fail "the program did not end on Ctrl+X"
echo PASS
