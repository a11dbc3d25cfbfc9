#!/usr/bin/env bash
# A real xterm under Xvfb: a window of 80 x 24 at start is asked for 25 rows
# (taken where xterm allows window operations); Alt+F arrives as ESC F
# while the program runs (meta sends escape), and after the end xterm's own
# mode is back (Alt+F types an 8-bit character again).
# Usage: bash xterm.sh <suntally binary> <examples folder>
set -uo pipefail
for tool in xterm Xvfb xdotool script; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
bin=$(realpath "$1")
work=$(mktemp -d)
xvfb_pid="" xterm_pid=""
cleanup() {
    [[ -n $xterm_pid ]] && kill "$xterm_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# wait_file FILE [SECONDS]: until FILE exists and is not empty.
wait_file() {
    local i
    for ((i = 0; i < ${2:-10} * 20; i++)); do
        [[ -s $1 ]] && return 0
        sleep 0.05
    done
    return 1
}
# log_has FILE BYTES: whether FILE holds BYTES (printf escapes).
log_has() { grep -qF -- "$(printf "$2")" "$1"; }

mkdir "$work/run"
cp -r "$(realpath "$2")"/. "$work/run"/

# A display of the test's own: Xvfb writes its number when it is ready.
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_file "$work/display" 10 || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"

# In the xterm: script logs what the terminal sends (in.log) and what the
# program writes (out.log); the size is noted after the program has ended.
cat >"$work/inner.sh" <<INNER
#!/usr/bin/env bash
bash -c 'echo \$\$ > "$work/pid"; exec "$bin"'
stty size > "$work/size-after"
sleep 30
INNER
chmod +x "$work/inner.sh"
(cd "$work/run" && exec env LANG=C.UTF-8 LC_ALL=C.UTF-8 xterm -geometry 80x24 \
    -xrm 'XTerm*allowWindowOps: true' -xrm 'XTerm*metaSendsEscape: false' \
    -xrm 'XTerm*eightBitInput: true' \
    -e script -q -f -I "$work/in.log" -O "$work/out.log" -c "$work/inner.sh") 2>"$work/xterm.log" &
xterm_pid=$!
wait_file "$work/pid" 10 || fail "the program did not start in xterm"
for ((i = 0; i < 200; i++)); do
    log_has "$work/out.log" 'INTRODUCTION TO SUNTALLY' && break
    sleep 0.05
done
log_has "$work/out.log" 'INTRODUCTION TO SUNTALLY' || fail "no introduction: the window did not become 80 x 25"
log_has "$work/out.log" '\033[8;25;80t' || fail "the size was not asked for"

# Keys go to the window under the pointer.
window=$(xdotool search --class xterm | head -1)
[[ -n $window ]] || fail "no xterm window"
xdotool mousemove --window "$window" 40 40
sleep 0.2
xdotool key alt+f
sleep 0.5
kill -TERM "$(cat "$work/pid")"
wait_file "$work/size-after" 10 || fail "the program did not end on SIGTERM"
[[ $(cat "$work/size-after") == "25 80" ]] || fail "size after the run: $(cat "$work/size-after")"
xdotool key alt+f
for ((i = 0; i < 100; i++)); do
    log_has "$work/in.log" '\303\246' && break
    sleep 0.05
done
grep -qaF -- "$(printf '\033f')" "$work/in.log" || fail "Alt+F did not arrive as ESC F: $(od -c "$work/in.log" | tail -4)"
log_has "$work/in.log" '\303\246' || fail "xterm's own Alt mode did not come back"
# ESC F came while the program ran, the 8-bit character after it.
after=$(grep -aobF -- "$(printf '\303\246')" "$work/in.log" | head -1 | cut -d: -f1)
before=$(grep -aobF -- "$(printf '\033f')" "$work/in.log" | head -1 | cut -d: -f1)
((before < after)) || fail "ESC F came after the end"
echo PASS
