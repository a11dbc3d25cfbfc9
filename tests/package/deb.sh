#!/usr/bin/env bash
# cpack -G DEB builds a package that declares the libraries the binary
# needs, holds what cmake --install installs under /usr, and whose program,
# unpacked into a scratch root, starts on the unpacked examples.
# Usage: bash deb.sh <source folder> <build folder>
set -euo pipefail
source_dir=$(realpath "$1")
build_dir=$(realpath "$2")
source "$source_dir/tests/e2e/lib.sh"

out=$e2e_work/package
(cd "$build_dir" && cpack -G DEB -B "$out" >"$e2e_work/cpack.log" 2>&1) ||
    { cat "$e2e_work/cpack.log" >&2; fail "cpack failed"; }
debs=("$out"/*.deb)
[[ ${#debs[@]} == 1 && -f ${debs[0]} ]] || fail "cpack made no single .deb: ${debs[*]}"
deb=${debs[0]}

[[ $(dpkg-deb -f "$deb" Package) == suntally ]] || fail "package name: $(dpkg-deb -f "$deb" Package)"
[[ $(dpkg-deb -f "$deb" Version) == "$("$build_dir/suntally" --version | cut -d' ' -f2)" ]] ||
    fail "package version $(dpkg-deb -f "$deb" Version) is not the program's"
depends=$(dpkg-deb -f "$deb" Depends)
depends_names=$(tr ',' '\n' <<<"$depends" | awk '{ print $1 }')
# Every shared library the binary loads comes from a declared package.
for lib in $(readelf -d "$build_dir/suntally" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    # awk reads to the end: leaving early would end ldconfig by SIGPIPE,
    # which pipefail turns into a silent end of the script.
    path=$(ldconfig -p | awk -v l="$lib" '$1 == l && !found { print $NF; found = 1 }')
    [[ -n $path ]] || fail "$lib is not known to ldconfig"
    owner=$(dpkg -S "$(realpath "$path")" 2>/dev/null || dpkg -S "$path" 2>/dev/null) ||
        fail "no package owns $path"
    owner=${owner%%:*}
    grep -qxF -- "$owner" <<<"$depends_names" || fail "$lib ($owner) is not in Depends: $depends"
done

contents=$(dpkg-deb -c "$deb" | awk '{ print $NF }')
for f in ./usr/bin/suntally ./usr/share/man/man1/suntally.1 ./usr/share/doc/suntally/ADVANCED.DOC \
    ./usr/share/doc/suntally/README.md ./usr/share/doc/suntally/examples/README.md \
    ./usr/share/suntally/modules.csv ./usr/share/suntally/modules-licence.txt; do
    grep -qx -- "$f" <<<"$contents" || fail "$f is not in the package"
done
for f in "$source_dir"/examples/*; do
    name=$(basename "$f")
    [[ $name == README.md ]] && continue
    grep -qx -- "./usr/share/suntally/examples/$name" <<<"$contents" || fail "examples/$name is not in the package"
done

root=$e2e_work/root
dpkg -x "$deb" "$root"
[[ $("$root/usr/bin/suntally" --version) == "$("$build_dir/suntally" --version)" ]] ||
    fail "the unpacked program does not answer --version"

# The packaged manual page names the package's own folders.
grep -qF -- "/usr/share/suntally/examples" "$root/usr/share/man/man1/suntally.1" ||
    fail "the packaged manual page does not name /usr/share/suntally/examples"

prepare "$root/usr/share/suntally/examples"
start "$root/usr/bin/suntally" 80 25
to_main_screen
keys Escape
wait_for "Optimum Gauge" || fail "no results for the packaged examples"
keys C-x
[[ $(wait_exit) == 0 ]] || fail "the program did not end on Ctrl+X"
echo PASS
